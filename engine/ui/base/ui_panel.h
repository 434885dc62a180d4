#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

enum class UiClipping
{
    None,
    SoftClip // cut at the clip rectangle, fading over the softness
};

// Groups the widgets below it: their alpha is multiplied by the panel's, and
// with clipping they show (and take hits) only inside the clip rectangle.
// The rectangle is in the panel's local space; moving the panel by Move()
// shifts the rectangle back, so the window stays while the content scrolls.
class UiPanel : public Component
{
public:
    QG_COMPONENT(UiPanel)

    float alpha = 1.0f;
    UiClipping clipping = UiClipping::None;
    Vec4 clipRange{0.0f, 0.0f, 300.0f, 200.0f}; // centre x, y, width, height
    Vec2 clipSoftness{4.0f, 4.0f};

    // The clip rectangle in local space, without and with the softness taken off.
    Vec2 ClipMin() const { return Vec2(clipRange.x, clipRange.y) - Vec2(clipRange.z, clipRange.w) * 0.5f; }
    Vec2 ClipMax() const { return Vec2(clipRange.x, clipRange.y) + Vec2(clipRange.z, clipRange.w) * 0.5f; }
    Vec2 InnerClipMin() const { return ClipMin() + clipSoftness; }
    Vec2 InnerClipMax() const { return ClipMax() - clipSoftness; }

    // Whether a world point lies inside the clip rectangle (always without clipping).
    bool IsVisible(const Vec3& worldPoint) const;
    // How much a world point shows: 1 inside the soft edge, falling to 0 at the rectangle.
    float ClipFactor(const Vec3& worldPoint) const;

    // Moves the panel by a local offset, keeping the clip window in place.
    void Move(const Vec3& offset);
};

} // namespace qg
