#include "engine/ui/widgets/ui_scroll_bar.h"

#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/base/ui_widget.h"

#include <algorithm>

namespace qg
{

namespace
{
int axisOf(UiScrollBarDirection d)
{
    return d == UiScrollBarDirection::Horizontal ? 0 : 1;
}
} // namespace

bool UiScrollBar::track(float& start, float& length) const
{
    UiWidget* bg = background.Get();
    if (!bg)
        return false;
    int axis = axisOf(direction);
    const Transform* t = bg->GetTransform();
    float scale = t->LocalScale()[axis];
    float lo = t->LocalPosition()[axis] + bg->LocalMin()[axis] * scale;
    float hi = t->LocalPosition()[axis] + bg->LocalMax()[axis] * scale;
    length = hi - lo;
    // Vertical bars count from the top.
    start = axis == 0 ? lo : hi;
    return length > 0.0f;
}

void UiScrollBar::Set(float newValue, float newBarSize)
{
    value = std::clamp(newValue, 0.0f, 1.0f);
    barSize = std::clamp(newBarSize, 0.0f, 1.0f);
    updateThumb();
}

void UiScrollBar::updateThumb()
{
    UiWidget* fg = foreground.Get();
    float start = 0.0f, length = 0.0f;
    if (!fg || !track(start, length))
        return;
    int axis = axisOf(direction);
    Transform* t = fg->GetTransform();
    fg->pivot = axis == 0 ? UiPivot::Left : UiPivot::Top;
    float size = barSize * length;
    float offset = value * (length - size);
    Vec3 p = t->LocalPosition();
    p[axis] = axis == 0 ? start + offset : start - offset;
    t->SetLocalPosition(p);
    Vec3 s = t->LocalScale();
    s[axis] = size;
    t->SetLocalScale(s);
}

void UiScrollBar::setFromScreen(const Vec2& screenPoint)
{
    UiRoot* root = UiRoot::Find(GetTransform());
    UiWidget* fg = foreground.Get();
    float start = 0.0f, length = 0.0f;
    if (!root || !fg || !track(start, length))
        return;
    int axis = axisOf(direction);
    Transform* parent = fg->GetTransform()->Parent();
    Vec3 p = root->ScreenToWorld(screenPoint);
    if (parent)
        p = parent->InverseTransformPoint(p);
    float size = barSize * length;
    float along = axis == 0 ? p.x - start : start - p.y;
    float room = length - size;
    value = room > 0.0f ? std::clamp((along - size * 0.5f) / room, 0.0f, 1.0f) : 0.0f;
    updateThumb();
    if (onChange)
        onChange();
}

void UiScrollBar::OnPress(bool isPressed)
{
    UiTouch* touch = UiCamera::CurrentTouch();
    if (isPressed && touch)
        setFromScreen(touch->pos);
    if (!isPressed && pressed && onDragFinished)
    {
        auto call = onDragFinished;
        call();
    }
    pressed = isPressed;
}

void UiScrollBar::OnDrag(const Vec2&)
{
    if (UiTouch* touch = UiCamera::CurrentTouch(); touch && pressed)
        setFromScreen(touch->pos);
}

void UiScrollBar::RemapReferences(const ObjectMap& map)
{
    map.Remap(background);
    map.Remap(foreground);
}

} // namespace qg
