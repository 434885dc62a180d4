/*
 * Passes on the touch area's direction and shows or hides the stick in two ways. The fixed kind
 * leaves the motion to the tweeners on the stick and ring objects. The detached kind hooks the
 * touch area's drag callbacks in setUp; those callbacks, Show and a gradual Hide start a fade that
 * Update carries out. Show and Hide do their own set-up first, so they do not depend on Start
 * having run.
 */
#include "ui/controls/joystick.h"

#include "core/helpers/custom_time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_tweener.h"

#include <algorithm>

namespace qg
{

Vec2 Joystick::CurPosition() const
{
    const UICircleButton* button = joystick.Get();
    return button ? button->CurPosition() : Vec2(0.0f);
}

void Joystick::SetEnabled(bool enabled)
{
    GetGameObject()->SetActive(enabled);
}

void Joystick::RemapReferences(const ObjectMap& map)
{
    map.Remap(joystick);
    map.Remap(joystickBG);
}

void JoystickFixed::takeTweens()
{
    // An empty reference is looked up again on each call, while a tweener already assigned is
    // kept.
    if (!joystickTween && joystick)
        joystickTween.Reset(joystick->GetGameObject()->GetComponent<ButtonTweener>());
    if (!joystickBGTween && joystickBG)
        joystickBGTween.Reset(joystickBG->GetGameObject()->GetComponent<ButtonTweener>());
}

void JoystickFixed::Show()
{
    takeTweens();
    for (ButtonTweener* t : {joystickTween.Get(), joystickBGTween.Get()})
        if (t)
            t->Show();
}

void JoystickFixed::Hide(bool instant)
{
    takeTweens();
    for (ButtonTweener* t : {joystickTween.Get(), joystickBGTween.Get()})
        if (t)
        {
            if (instant)
                t->FastHide();
            else
                t->Hide();
        }
}

void JoystickFixed::RemapReferences(const ObjectMap& map)
{
    Joystick::RemapReferences(map);
    map.Remap(joystickTween);
    map.Remap(joystickBGTween);
}

void JoystickDetached::setUp()
{
    if (isSetUp)
        return;
    isSetUp = true;
    if (UICircleButton* button = joystick.Get())
    {
        button->OnStartDrag = [this](Vec3 point)
        {
            if (UiSprite* ring = joystickBG.Get())
            {
                // The ring goes to the finger in x and y but keeps its own depth.
                Vec3 p = ring->GetTransform()->Position();
                ring->GetTransform()->SetPosition(Vec3(point.x, point.y, p.z));
            }
            fade(1.0f);
        };
        button->OnEndDrag = [this] { fade(-1.0f); };
        if (GameObject* tip = button->joystickTip.Get())
        {
            joystickTip.Reset(tip->GetComponent<UiSprite>());
            // The tip's local place at set-up becomes the rest position to which Show returns both
            // tip and ring.
            defaultPos = tip->GetTransform().LocalPosition();
        }
    }
}

void JoystickDetached::Start()
{
    setUp();
    Hide(true);
}

void JoystickDetached::fade(float direction)
{
    tweenDir = direction;
    tween = true;
}

void JoystickDetached::setAlpha(float alpha)
{
    for (UiSprite* s : {joystickTip.Get(), joystickBG.Get()})
        if (s)
            s->color = Color(1.0f, 1.0f, 1.0f, alpha);
}

void JoystickDetached::Update()
{
    if (!tween)
        return;
    // The tip's alpha stands for both sprites, since setAlpha gives them the same value; the
    // ring's is read when there is no tip.
    float alpha = joystickTip ? joystickTip->color.a : (joystickBG ? joystickBG->color.a : 0.0f);
    // Alpha changes by 1 per second, so a full fade between 0 and 0.5 takes half a second. A fade
    // reversed midway goes on from the present alpha without a jump.
    alpha = std::clamp(alpha + CustomTime::DeltaTime() * tweenDir, 0.0f, MAX_ALPHA);
    setAlpha(alpha);
    if ((tweenDir > 0.0f && alpha >= MAX_ALPHA) || (tweenDir < 0.0f && alpha <= 0.0f))
        tween = false;
}

void JoystickDetached::setColliderEnabled(bool enabled)
{
    if (UICircleButton* button = joystick.Get())
        if (UiBoxCollider* collider = button->GetGameObject()->GetComponent<UiBoxCollider>())
            collider->SetEnabled(enabled);
}

void JoystickDetached::Show()
{
    setUp();
    GetGameObject()->SetActive(true);
    if (UiSprite* tip = joystickTip.Get())
        tip->GetTransform()->SetLocalPosition(defaultPos);
    if (UiSprite* ring = joystickBG.Get())
    {
        Vec3 p = ring->GetTransform()->LocalPosition();
        ring->GetTransform()->SetLocalPosition(Vec3(defaultPos.x, defaultPos.y, p.z));
    }
    setColliderEnabled(true);
    fade(1.0f);
}

void JoystickDetached::Hide(bool instant)
{
    setUp();
    // The collider goes off at once, without waiting for the fade to end.
    setColliderEnabled(false);
    if (instant)
        setAlpha(0.0f);
    else
        fade(-1.0f);
}

void JoystickDetached::RemapReferences(const ObjectMap& map)
{
    Joystick::RemapReferences(map);
    map.Remap(joystickTip);
}

} // namespace qg
