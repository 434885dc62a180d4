/*
 * Turns the touch that pressed the area into a direction and a tip position. OnPress sets up the
 * drag plane and claims the touch, dragStep casts its screen point onto that plane, and a release
 * resets the state. Update compares the result with what it last reported, so OnPositionChanged is
 * called from there and not from within the touch event.
 */
#include "ui/controls/ui_circle_button.h"

#include "core/records/options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_camera.h"

namespace qg
{

UiCamera* UICircleButton::interfaceCamera() const
{
    World* world = GetGameObject()->GetWorld();
    return world ? world->FindObjectOfType<UiCamera>() : nullptr;
}

void UICircleButton::Start()
{
    float scale = Options::GuiElementScale();
    // The radii are scaled in place, so this must run once per component.
    maxDistance *= scale;
    minDistance *= scale;
}

void UICircleButton::Update()
{
    // Changes are reported once per update; a press and release that both fall between two updates
    // go unreported.
    if (isPressed != lastPressed || curPosition != lastPosition)
    {
        lastPressed = isPressed;
        lastPosition = curPosition;
        if (OnPositionChanged)
            OnPositionChanged(curPosition);
    }
}

void UICircleButton::OnPress(bool pressed)
{
    // A zero centre counts as not yet set and is taken from the object's place at the press.
    if (stdPosition == Vec2(0.0f))
    {
        Vec3 p = GetTransform()->Position();
        stdPosition = Vec2(p.x, p.y);
    }
    if (pressed)
    {
        UiCamera* camera = interfaceCamera();
        Quat rotation = camera ? camera->GetTransform()->Rotation() : Quat(1.0f, 0.0f, 0.0f, 0.0f);
        mPlane = Plane(rotation * Vec3(0.0f, 0.0f, -1.0f), Vec3(1.0f));
        dragStep();
        if (dragId == NO_TOUCH)
        {
            dragId = UiCamera::CurrentTouchId();
            if (UiTouch* touch = UiCamera::CurrentTouch())
                touch->clickNotification = UiClickNotification::Always;
            // The touch now owns the stick, so this second step passes the id check and the press
            // itself gives a direction before any movement.
            dragStep();
        }
    }
    else
    {
        // OnEndDrag is paired with OnStartDrag: a press that never reached the plane ends without
        // it.
        if (isDragged)
        {
            isDragged = false;
            if (OnEndDrag)
                OnEndDrag();
        }
        if (GameObject* tip = joystickTip.Get())
        {
            if (detached)
                tip->GetTransform().SetPosition(Vec3(stdPosition, 0.0f));
            else
                tip->GetTransform().SetLocalPosition(Vec3(0.0f));
        }
        curPosition = Vec2(0.0f);
        dragId = NO_TOUCH;
    }
    isPressed = pressed;
}

void UICircleButton::OnDrag(const Vec2&)
{
    dragStep();
}

void UICircleButton::placeTip(const Vec3& worldPoint)
{
    if (GameObject* tip = joystickTip.Get())
        tip->GetTransform().SetPosition(worldPoint);
}

void UICircleButton::dragStep()
{
    UiTouch* touch = UiCamera::CurrentTouch();
    if (touch)
    {
        touch->clickNotification = UiClickNotification::Always;
        touch->dragStarted = true;
    }
    if (!touch || dragId != touch->id)
        return;
    UiCamera* camera = interfaceCamera();
    if (!camera)
        return;
    Ray ray = camera->ScreenPointToRay(touch->pos);
    std::optional<float> distance = mPlane.Raycast(ray);
    if (!distance)
        return;
    Vec3 hit = ray.GetPoint(*distance);
    Vec2 point(hit.x, hit.y);
    if (!isDragged)
    {
        // A detached stick takes the first touched point as its centre, so its first offset is
        // zero.
        if (detached)
            stdPosition = point;
        if (OnStartDrag)
            OnStartDrag(hit);
        isDragged = true;
    }
    Vec2 offset = point - stdPosition;
    float length = glm::length(offset);
    // With a maximum of 0.3, a finger 0.6 away has its offset halved, which keeps the direction
    // and puts the tip on the rim.
    if (length > maxDistance)
        offset *= maxDistance / length;
    placeTip(Vec3(stdPosition + offset, 0.0f));
    // A finger right on the centre gives no direction, whatever the dead radius.
    float reach = glm::length(offset);
    // With a dead radius of 0.1, a reach of 0.05 gives zero and 0.2 gives a full unit vector;
    // there are no strengths between.
    curPosition = reach < minDistance || reach <= 0.0f ? Vec2(0.0f) : offset / reach;
}

} // namespace qg
