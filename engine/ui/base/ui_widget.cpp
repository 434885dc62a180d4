/*
 * Gives widgets their default unit rectangle, tint and quad building; the pivot shifts the
 * rectangle and the transform's scale sizes it.
 */
#include "engine/ui/base/ui_widget.h"

#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_panel.h"

namespace qg
{

void UiGeometry::AddRect(const Vec2& min, const Vec2& max, const Vec2& uvMin, const Vec2& uvMax,
                         const Color& color)
{
    UiQuad q;
    // Corners and UVs share one order, so an index names the same vertex in both.
    q.corners[0] = {min.x, min.y};
    q.corners[1] = {max.x, min.y};
    q.corners[2] = {max.x, max.y};
    q.corners[3] = {min.x, max.y};
    q.uvs[0] = {uvMin.x, uvMin.y};
    q.uvs[1] = {uvMax.x, uvMin.y};
    q.uvs[2] = {uvMax.x, uvMax.y};
    q.uvs[3] = {uvMin.x, uvMax.y};
    q.color = color;
    quads.push_back(q);
}

Vec2 UiWidget::LocalMin() const
{
    return -PivotOffset(pivot);
}

Vec2 UiWidget::LocalMax() const
{
    // Both ends subtract the same offset, so they stay one unit apart: 0.5 gives -0.5 to 0.5.
    return Vec2(1.0f) - PivotOffset(pivot);
}

Vec2 UiWidget::Size() const
{
    const Vec3& s = GetTransform()->LocalScale();
    return {s.x, s.y};
}

void UiWidget::MakePixelPerfect()
{
    // Snap to whole units; widgets with a natural size override this.
    Transform* t = GetTransform();
    Vec3 p = t->LocalPosition();
    t->SetLocalPosition({std::round(p.x), std::round(p.y), p.z});
}

UiPanel* UiWidget::Panel() const
{
    return GetGameObject() ? GetGameObject()->GetComponentInParent<UiPanel>() : nullptr;
}

Color UiWidget::FinalColor() const
{
    // Works on a copy, so the panel's alpha does not build up: 0.5 under 0.5 gives 0.25 on each
    // call.
    Color c = color;
    if (UiPanel* p = Panel())
        c.a *= p->alpha;
    return c;
}

} // namespace qg
