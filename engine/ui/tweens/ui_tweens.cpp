/*
 * Reads and writes the property behind each kind of tween. beginOn fills from through Value and
 * apply writes each eased step through set, so both must address the same property.
 */
#include "engine/ui/tweens/ui_tweens.h"

#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_widget.h"

namespace qg
{

Vec3 UiTweenPosition::Value() const
{
    return GetTransform()->LocalPosition();
}

void UiTweenPosition::set(const Vec3& value)
{
    GetTransform()->SetLocalPosition(value);
}

Vec3 UiTweenScale::Value() const
{
    return GetTransform()->LocalScale();
}

void UiTweenScale::set(const Vec3& value)
{
    GetTransform()->SetLocalScale(value);
}

float UiTweenAlpha::Value() const
{
    if (auto* w = GetComponent<UiWidget>())
        return w->Alpha();
    if (auto* p = GetComponent<UiPanel>())
        return p->alpha;
    return 1.0f;
}

// Tries the widget before the panel, as Value does; with neither, nothing is written and Value
// gives 1.
void UiTweenAlpha::set(const float& value)
{
    if (auto* w = GetComponent<UiWidget>())
        w->SetAlpha(value);
    else if (auto* p = GetComponent<UiPanel>())
        p->alpha = value;
}

Color UiTweenColor::Value() const
{
    auto* w = GetComponent<UiWidget>();
    return w ? w->color : Color::White();
}

void UiTweenColor::set(const Color& value)
{
    if (auto* w = GetComponent<UiWidget>())
        w->color = value;
}

} // namespace qg
