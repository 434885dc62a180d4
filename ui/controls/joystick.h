#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "ui/controls/ui_circle_button.h"

namespace qg
{

class ButtonTweener;
class UiSprite;

// The on-screen movement stick of the level display: its touch area and
// its ring. The hero's input reads CurPosition every frame.
class Joystick : public Component
{
public:
    QG_COMPONENT(Joystick)

    Ref<UICircleButton> joystick;
    Ref<UiSprite> joystickBG;

    Vec2 CurPosition() const;
    // Switches the stick's object on or off.
    virtual void SetEnabled(bool enabled);
    virtual void Show() {}
    virtual void Hide(bool /*instant*/) {}

    void RemapReferences(const ObjectMap& map) override;
};

// A stick that stays in its place and slides in and out.
class JoystickFixed : public Joystick
{
public:
    QG_COMPONENT(JoystickFixed)

    Ref<ButtonTweener> joystickTween;
    Ref<ButtonTweener> joystickBGTween;

    void Start() override { takeTweens(); }
    void Show() override;
    void Hide(bool instant) override;

    void RemapReferences(const ObjectMap& map) override;

private:
    void takeTweens();
};

// A stick that shows itself where a finger first touches its area and
// fades in and out on real time, never more than half opaque.
class JoystickDetached : public Joystick
{
public:
    QG_COMPONENT(JoystickDetached)

    static constexpr float MAX_ALPHA = 0.5f;

    Ref<UiSprite> joystickTip;
    bool tween = false;
    float tweenDir = 1.0f;
    Vec3 defaultPos{0.0f};

    void Start() override;
    void Update() override;
    void Show() override;
    void Hide(bool instant) override;

    void RemapReferences(const ObjectMap& map) override;

private:
    void setUp();
    void fade(float direction);
    void setAlpha(float alpha);
    void setColliderEnabled(bool enabled);

    bool isSetUp = false;
};

} // namespace qg
