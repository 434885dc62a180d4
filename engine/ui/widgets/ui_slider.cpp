/*
 * Turns presses and drags into a value from 0 to 1 and shows it on the foreground and the thumb.
 * Pointer input goes through setFromScreen, which measures the point as a share of fullSize and
 * hands it to SetValue. SetValue stores the value, redraws and raises OnValueChange last, so
 * handlers find the widgets already up to date. Between press and release, dragTouch holds the id
 * of the touch that owns the slider.
 */
#include "engine/ui/widgets/ui_slider.h"

#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <algorithm>
#include <cmath>

namespace qg
{

void UiSlider::SetValue(float newValue)
{
    float v = std::clamp(newValue, 0.0f, 1.0f);
    // The steps include both ends: with 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives 0.25.
    if (numberOfSteps > 1)
        v = std::round(v * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    // Compared after rounding, so a drag within one step raises nothing.
    if (v == value)
        return;
    value = v;
    updateVisuals();
    OnValueChange.Raise(value);
}

void UiSlider::Start()
{
    // SetValue skips the redraw for an unchanged value, so the initial one has to be drawn here.
    updateVisuals();
}

void UiSlider::updateVisuals()
{
    bool horizontal = direction == UiSliderDirection::Horizontal;
    if (UiWidget* fg = foreground.Get())
    {
        auto* sprite = dynamic_cast<UiSprite*>(fg);
        if (sprite && sprite->type == UiSpriteType::Filled)
            sprite->fillAmount = value;
        else
        {
            Transform* t = fg->GetTransform();
            Vec3 s = t->LocalScale();
            if (horizontal)
                s.x = fullSize.x * value;
            else
                s.y = fullSize.y * value;
            t->SetLocalScale(s);
        }
    }
    if (GameObject* thumbObject = thumb.Get())
    {
        Transform* th = &thumbObject->GetTransform();
        // The thumb is placed from the foreground's local position, which assumes both share a
        // parent space.
        Vec3 base = foreground ? foreground->GetTransform()->LocalPosition() : Vec3(0.0f);
        Vec3 p = th->LocalPosition();
        if (horizontal)
            p.x = base.x + fullSize.x * value;
        else
            p.y = base.y + fullSize.y * value;
        th->SetLocalPosition(p);
    }
}

void UiSlider::setFromScreen(const Vec2& screenPoint)
{
    UiRoot* root = UiRoot::Find(GetTransform());
    if (!root)
        return;
    // The foreground's low end, in the slider's local space.
    Vec3 local = GetTransform()->InverseTransformPoint(root->ScreenToWorld(screenPoint));
    Vec3 base = foreground ? foreground->GetTransform()->LocalPosition() : Vec3(0.0f);
    // With the low end at -50 and a full size of 100, a point at -25 gives 0.25; a zero size gives
    // 0 instead of a division by zero.
    if (direction == UiSliderDirection::Horizontal)
        SetValue(fullSize.x != 0.0f ? (local.x - base.x) / fullSize.x : 0.0f);
    else
        SetValue(fullSize.y != 0.0f ? (local.y - base.y) / fullSize.y : 0.0f);
}

void UiSlider::OnPress(bool pressed)
{
    UiTouch* touch = UiCamera::CurrentTouch();
    if (!touch)
        return;
    if (pressed)
    {
        // A second finger does not take the slider over.
        if (dragTouch != UiCamera::NO_TOUCH)
            return;
        dragTouch = touch->id;
        setFromScreen(touch->pos);
    }
    else if (touch->id == dragTouch)
        dragTouch = UiCamera::NO_TOUCH;
}

void UiSlider::OnDrag(const Vec2&)
{
    UiTouch* touch = UiCamera::CurrentTouch();
    if (touch && touch->id == dragTouch)
        setFromScreen(touch->pos);
}

void UiSlider::RemapReferences(const ObjectMap& map)
{
    map.Remap(foreground);
    map.Remap(thumb);
}

} // namespace qg
