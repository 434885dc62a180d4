/*
 * Tests world points against a box in the object's local space and can size that box to the widget
 * on the same object.
 */
#include "engine/ui/base/ui_box_collider.h"

#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_widget.h"

#include <cmath>

namespace qg
{

bool UiBoxCollider::Contains(const Vec3& worldPoint) const
{
    const Transform* t = GetTransform();
    Vec3 p = worldPoint;
    // The point slides along world z to the centre's depth, so its own z does not decide the hit.
    p.z = t->TransformPoint(center).z;
    Vec3 local = t->InverseTransformPoint(p) - center;
    // Points on the edge count as inside, and a negative size acts like its absolute value.
    return std::abs(local.x) <= std::abs(size.x) * 0.5f && std::abs(local.y) <= std::abs(size.y) * 0.5f;
}

float UiBoxCollider::Depth() const
{
    return GetTransform()->TransformPoint(center).z;
}

void UiBoxCollider::FitToWidget()
{
    if (UiWidget* w = GetComponent<UiWidget>())
    {
        Vec2 lo = w->LocalMin(), hi = w->LocalMax();
        center = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0.0f};
        size = {hi.x - lo.x, hi.y - lo.y, 0.0f};
    }
}

UiBoxCollider* UiBoxCollider::AddToWidget(GameObject& object)
{
    UiBoxCollider* c = object.GetComponent<UiBoxCollider>();
    if (!c)
        c = object.AddComponent<UiBoxCollider>();
    c->FitToWidget();
    return c;
}

} // namespace qg
