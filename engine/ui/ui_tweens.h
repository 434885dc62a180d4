#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/ui/ui_tweener.h"

namespace qg
{

// Begin(object, duration, to) starts a tween from the present value; an
// object has at most one tween of each kind, which Begin restarts.

class UiTweenPosition : public UiTweener
{
public:
    QG_COMPONENT(UiTweenPosition)
    Vec3 from{0.0f}, to{0.0f}; // local position
    static UiTweenPosition* Begin(GameObject& object, float duration, const Vec3& position);

protected:
    void apply(float eased) override;
};

class UiTweenScale : public UiTweener
{
public:
    QG_COMPONENT(UiTweenScale)
    Vec3 from{1.0f}, to{1.0f}; // local scale
    static UiTweenScale* Begin(GameObject& object, float duration, const Vec3& scale);

protected:
    void apply(float eased) override;
};

// The alpha of the object's widget, else of its panel.
class UiTweenAlpha : public UiTweener
{
public:
    QG_COMPONENT(UiTweenAlpha)
    float from = 1.0f, to = 1.0f;
    float Value() const;
    static UiTweenAlpha* Begin(GameObject& object, float duration, float alpha);

protected:
    void apply(float eased) override;
};

// The colour (with alpha) of the object's widget.
class UiTweenColor : public UiTweener
{
public:
    QG_COMPONENT(UiTweenColor)
    Color from = Color::White(), to = Color::White();
    Color Value() const;
    static UiTweenColor* Begin(GameObject& object, float duration, const Color& color);

protected:
    void apply(float eased) override;
};

} // namespace qg
