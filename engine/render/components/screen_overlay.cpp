/*
 * Collects a frame's quads in one function-local list and hands them out in drawing order. Sprite
 * fills corners and texture coordinates in matching order, and Rect and AddFullScreen build on it.
 * Add numbers each quad; TakeInto empties the list and sorts by order, then by that number. The
 * list is shared by all callers, so calls from several threads must not overlap.
 */
#include "engine/render/components/screen_overlay.h"

#include "engine/render/components/camera.h"
#include "engine/render/gpu/texture.h"

#include <algorithm>

namespace qg
{

namespace
{
std::vector<OverlayQuad>& pending()
{
    static std::vector<OverlayQuad> quads;
    return quads;
}
} // namespace

OverlayQuad OverlayQuad::Sprite(const Vec2& min, const Vec2& max, std::shared_ptr<Texture> texture,
                                const Vec2& uvMin, const Vec2& uvMax, const Color& color, int order)
{
    OverlayQuad q;
    q.corners[0] = min;
    q.corners[1] = {max.x, min.y};
    q.corners[2] = max;
    q.corners[3] = {min.x, max.y};
    q.uvs[0] = uvMin;
    q.uvs[1] = {uvMax.x, uvMin.y};
    q.uvs[2] = uvMax;
    q.uvs[3] = {uvMin.x, uvMax.y};
    q.texture = std::move(texture);
    q.color = color;
    q.order = order;
    return q;
}

OverlayQuad OverlayQuad::Rect(const Vec2& min, const Vec2& max, std::shared_ptr<Texture> texture,
                              const Color& color, int order)
{
    return Sprite(min, max, std::move(texture), {0, 0}, {1, 1}, color, order);
}

void ScreenOverlay::Add(const OverlayQuad& quad)
{
    auto& quads = pending();
    quads.push_back(quad);
    // Counted after the push, so the first quad gets 1; numbering starts again once the list is
    // taken.
    quads.back().sequence = uint32_t(quads.size());
}

void ScreenOverlay::AddFullScreen(std::shared_ptr<Texture> texture, const Color& tint, int order)
{
    Add(OverlayQuad::Rect({0, 0}, {float(Camera::ScreenWidth()), float(Camera::ScreenHeight())},
                          std::move(texture), tint, order));
}

std::vector<OverlayQuad> ScreenOverlay::Take()
{
    std::vector<OverlayQuad> out;
    TakeInto(out);
    return out;
}

void ScreenOverlay::TakeInto(std::vector<OverlayQuad>& out)
{
    out.clear();
    out.swap(pending());
    // std::sort is not stable by itself, hence the second key: orders 5, 0, 5 come out as sequence
    // 2, 1, 3.
    std::sort(out.begin(), out.end(),
              [](const OverlayQuad& a, const OverlayQuad& b)
              { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; });
}

const std::vector<OverlayQuad>& ScreenOverlay::Pending()
{
    return pending();
}

} // namespace qg
