#include "engine/ui/ui_tweens.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace qg
{

namespace
{
template <class T> T* tweenOn(GameObject& object)
{
    T* t = object.GetComponent<T>();
    return t ? t : object.AddComponent<T>();
}
} // namespace

UiTweenPosition* UiTweenPosition::Begin(GameObject& object, float duration, const Vec3& position)
{
    auto* t = tweenOn<UiTweenPosition>(object);
    t->from = object.GetTransform().LocalPosition();
    t->to = position;
    t->begin(duration);
    return t;
}

void UiTweenPosition::apply(float e)
{
    GetTransform()->SetLocalPosition(from + (to - from) * e);
}

UiTweenScale* UiTweenScale::Begin(GameObject& object, float duration, const Vec3& scale)
{
    auto* t = tweenOn<UiTweenScale>(object);
    t->from = object.GetTransform().LocalScale();
    t->to = scale;
    t->begin(duration);
    return t;
}

void UiTweenScale::apply(float e)
{
    GetTransform()->SetLocalScale(from + (to - from) * e);
}

float UiTweenAlpha::Value() const
{
    if (auto* w = GetComponent<UiWidget>())
        return w->Alpha();
    if (auto* p = GetComponent<UiPanel>())
        return p->alpha;
    return 1.0f;
}

UiTweenAlpha* UiTweenAlpha::Begin(GameObject& object, float duration, float alpha)
{
    auto* t = tweenOn<UiTweenAlpha>(object);
    t->from = t->Value();
    t->to = alpha;
    t->begin(duration);
    return t;
}

void UiTweenAlpha::apply(float e)
{
    float a = from + (to - from) * e;
    if (auto* w = GetComponent<UiWidget>())
        w->SetAlpha(a);
    else if (auto* p = GetComponent<UiPanel>())
        p->alpha = a;
}

Color UiTweenColor::Value() const
{
    auto* w = GetComponent<UiWidget>();
    return w ? w->color : Color::White();
}

UiTweenColor* UiTweenColor::Begin(GameObject& object, float duration, const Color& color)
{
    auto* t = tweenOn<UiTweenColor>(object);
    t->from = t->Value();
    t->to = color;
    t->begin(duration);
    return t;
}

void UiTweenColor::apply(float e)
{
    if (auto* w = GetComponent<UiWidget>())
        w->color = Color::LerpUnclamped(from, to, e);
}

} // namespace qg
