#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace qg
{

class Texture;

// One textured, tinted quad in screen pixels (origin bottom-left), drawn
// over the 3D picture. Corners run bottom-left, bottom-right, top-right,
// top-left, so rotated and skewed quads are possible.
struct OverlayQuad
{
    Vec2 corners[4];
    Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::shared_ptr<Texture> texture; // white when none
    Color color = Color::White();
    int order = 0;         // higher draws later (on top); equal keeps the order added
    uint32_t sequence = 0; // set when added: keeps the order added among equals
    bool clip = false;     // keep to clipRect (x, y, width, height in pixels)
    Vec4 clipRect{0.0f};

    static OverlayQuad Rect(const Vec2& min, const Vec2& max, std::shared_ptr<Texture> texture,
                            const Color& color, int order = 0);
    // uvMin/uvMax pick a region of the texture (atlas sprites, glyphs).
    static OverlayQuad Sprite(const Vec2& min, const Vec2& max, std::shared_ptr<Texture> texture,
                              const Vec2& uvMin, const Vec2& uvMax, const Color& color, int order = 0);
};

// The quads of the frame being drawn: sprites and text of the interface and
// full-screen tints such as the fader. Callers add during the frame; the
// renderer draws and empties the list at the end of each frame.
class ScreenOverlay
{
public:
    static constexpr int TopOrder = INT_MAX;

    static void Add(const OverlayQuad& quad);
    // The whole screen, tinted, on top of everything added with a lower order.
    static void AddFullScreen(std::shared_ptr<Texture> texture, const Color& tint, int order = TopOrder);
    // Sorted by order, stable; the list is emptied.
    static std::vector<OverlayQuad> Take();
    // The same into out, whose storage the next frame's list takes over.
    static void TakeInto(std::vector<OverlayQuad>& out);
    static const std::vector<OverlayQuad>& Pending();
};

} // namespace qg
