#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace qg
{

// The shadow map's depth texture, and the still casters' depth kept in it
// from frame to frame: before moving casters draw over their rects, those
// are copied aside, and the next frame copies them back instead of drawing
// every caster again. Needs the GL context current for every call.
class GlShadowMap
{
public:
    // A rect of texels: x, y from the map's corner, width, height.
    struct Rect
    {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // What a shift uncovered: a band of columns, a band of rows, or both.
    struct Uncovered
    {
        std::array<Rect, 2> strips{};
        int count = 0;
        void Add(const Rect& r) { strips[size_t(count++)] = r; }
        const Rect* begin() const { return strips.data(); }
        const Rect* end() const { return strips.data() + count; }
        bool empty() const { return count == 0; }
    };

    GlShadowMap() = default;
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the map, size texels a side, to draw into; a new size loses
    // what was kept.
    void Begin(int size);
    GLuint Texture() const { return texture; }
    GLuint Framebuffer() const { return fbo; }
    int Size() const { return size; }

    // Whether the map holds the still casters of key (never 0).
    bool Holds(uint64_t key) const { return key != 0 && key == heldKey; }
    // Puts back the still casters' depth under the rects moving casters
    // drew over since it was kept.
    void Restore();
    // Cleared, holding nothing.
    void Clear();
    // Moves what the map holds by dx, dy texels, a band at a time, and
    // clears what that uncovers; returns those strips, none where the move
    // is none or leaves nothing (the map then holds nothing).
    Uncovered Shift(int dx, int dy);
    // What the map holds now is the still casters' depth of key.
    void Hold(uint64_t key) { heldKey = key; }
    // Copies the rects aside before moving casters draw into them; where
    // they are too many texels to keep, the map holds nothing from then on.
    void SaveUnder(const std::vector<Rect>& rects);
    // A caster's texels: the rect of its box in the map's clip space
    // (min x, y, max x, y), a texel wider on each side; empty off the map.
    Rect RectOf(float minX, float minY, float maxX, float maxY) const;

private:
    struct Saved
    {
        Rect at;  // in the map
        int x, y; // in the store
    };
    void ensureStore(int width, int height);

    GLuint fbo = 0, texture = 0;
    int size = 0;
    uint64_t heldKey = 0;
    // The rects moving casters drew over, copied aside into the store.
    GLuint storeFbo = 0, storeTexture = 0;
    int storeWidth = 0, storeHeight = 0;
    std::vector<Saved> saved;
};

} // namespace qg
