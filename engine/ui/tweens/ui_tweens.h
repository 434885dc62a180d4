#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/scene/game_object.h"
#include "engine/ui/tweens/ui_tweener.h"

namespace qg
{

// A tween of one value from `from` to `to`. Begin(object, duration, to)
// starts it from the present value; an object has at most one tween of each
// kind, which Begin restarts.
template <class V> class UiValueTween : public UiTweener
{
public:
    V from{}, to{};

    virtual V Value() const = 0;

protected:
    virtual void set(const V& value) = 0;
    void apply(float eased) override { set(from + (to - from) * eased); }

    template <class T> static T* beginOn(GameObject& object, float duration, const V& target)
    {
        T* t = object.GetComponent<T>();
        if (!t)
            t = object.AddComponent<T>();
        t->from = t->Value();
        t->to = target;
        t->begin(duration);
        return t;
    }
};

// The local position.
class UiTweenPosition : public UiValueTween<Vec3>
{
public:
    QG_COMPONENT(UiTweenPosition)
    Vec3 Value() const override;
    static UiTweenPosition* Begin(GameObject& object, float duration, const Vec3& position)
    {
        return beginOn<UiTweenPosition>(object, duration, position);
    }

protected:
    void set(const Vec3& value) override;
};

// The local scale.
class UiTweenScale : public UiValueTween<Vec3>
{
public:
    QG_COMPONENT(UiTweenScale)
    UiTweenScale() { from = to = Vec3(1.0f); }
    Vec3 Value() const override;
    static UiTweenScale* Begin(GameObject& object, float duration, const Vec3& scale)
    {
        return beginOn<UiTweenScale>(object, duration, scale);
    }

protected:
    void set(const Vec3& value) override;
};

// The alpha of the object's widget, else of its panel.
class UiTweenAlpha : public UiValueTween<float>
{
public:
    QG_COMPONENT(UiTweenAlpha)
    UiTweenAlpha() { from = to = 1.0f; }
    float Value() const override;
    static UiTweenAlpha* Begin(GameObject& object, float duration, float alpha)
    {
        return beginOn<UiTweenAlpha>(object, duration, alpha);
    }

protected:
    void set(const float& value) override;
};

// The colour (with alpha) of the object's widget.
class UiTweenColor : public UiValueTween<Color>
{
public:
    QG_COMPONENT(UiTweenColor)
    UiTweenColor() { from = to = Color::White(); }
    Color Value() const override;
    static UiTweenColor* Begin(GameObject& object, float duration, const Color& color)
    {
        return beginOn<UiTweenColor>(object, duration, color);
    }

protected:
    void set(const Color& value) override;
};

} // namespace qg
