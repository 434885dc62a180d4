/*
 * Tests world points against a panel's clip rectangle in the panel's local space, where its sides
 * lie along the axes, and slides a panel under its fixed window.
 */
#include "engine/ui/base/ui_panel.h"

#include "engine/scene/transform.h"

#include <algorithm>

namespace qg
{

bool UiPanel::IsVisible(const Vec3& worldPoint) const
{
    if (clipping == UiClipping::None)
        return true;
    Vec3 p = GetTransform()->InverseTransformPoint(worldPoint);
    Vec2 lo = ClipMin(), hi = ClipMax();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

float UiPanel::ClipFactor(const Vec3& worldPoint) const
{
    if (clipping == UiClipping::None)
        return 1.0f;
    Vec3 p = GetTransform()->InverseTransformPoint(worldPoint);
    Vec2 lo = ClipMin(), hi = ClipMax();
    float f = 1.0f;
    for (int axis = 0; axis < 2; ++axis)
    {
        float soft = clipSoftness[axis];
        float edge = std::min(p[axis] - lo[axis], hi[axis] - p[axis]);
        if (edge < 0.0f)
            return 0.0f;
        // The more faded axis decides, as the factors are not multiplied. With softness 4, a point
        // 1 unit inside an edge gives 0.25.
        if (soft > 0.0f)
            f = std::min(f, std::clamp(edge / soft, 0.0f, 1.0f));
    }
    return f;
}

void UiPanel::Move(const Vec3& offset)
{
    Transform* t = GetTransform();
    t->SetLocalPosition(t->LocalPosition() + offset);
    clipRange.x -= offset.x;
    clipRange.y -= offset.y;
}

} // namespace qg
