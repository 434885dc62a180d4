#include "engine/ui/widgets/ui_draggable_panel.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_camera.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_scroll_bar.h"
#include "engine/ui/widgets/ui_spring_panel.h"
#include "engine/ui/base/ui_widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qg
{

UiPanel* UiDraggablePanel::Panel() const
{
    return GetComponent<UiPanel>();
}

void UiDraggablePanel::captureStart()
{
    if (hasStart)
        return;
    hasStart = true;
    startPosition = GetTransform()->LocalPosition();
    if (UiPanel* p = Panel())
        startClip = p->clipRange;
}

void UiDraggablePanel::Start()
{
    captureStart();
    for (int axis = 0; axis < 2; ++axis)
        if (UiScrollBar* bar = (axis == 0 ? horizontalScrollBar : verticalScrollBar).Get())
        {
            bar->onChange = [this, axis] { barMoved(axis); };
            bar->onDragFinished = [this]
            {
                RestrictWithinBounds(false);
                if (onDragFinished)
                {
                    auto call = onDragFinished;
                    call();
                }
            };
        }
    UpdateScrollBars();
}

void UiDraggablePanel::RemapReferences(const ObjectMap& map)
{
    map.Remap(horizontalScrollBar);
    map.Remap(verticalScrollBar);
}

void UiDraggablePanel::UpdateScrollBars()
{
    UiPanel* panel = Panel();
    if (!panel || (!horizontalScrollBar && !verticalScrollBar))
        return;
    Vec2 lo, hi;
    ContentBounds(lo, hi);
    Vec2 clipLo = panel->InnerClipMin(), clipHi = panel->InnerClipMax();
    for (int axis = 0; axis < 2; ++axis)
    {
        UiScrollBar* bar = (axis == 0 ? horizontalScrollBar : verticalScrollBar).Get();
        if (!bar)
            continue;
        float content = hi[axis] - lo[axis], clip = clipHi[axis] - clipLo[axis];
        float room = content - clip;
        // Horizontal from the left edge, vertical from the top.
        float moved = axis == 0 ? clipLo[axis] - lo[axis] : hi[axis] - clipHi[axis];
        bar->Set(room > 0.0f ? moved / room : 0.0f, content > 0.0f ? clip / content : 1.0f);
    }
}

void UiDraggablePanel::barMoved(int axis)
{
    UiPanel* panel = Panel();
    UiScrollBar* bar = (axis == 0 ? horizontalScrollBar : verticalScrollBar).Get();
    if (!panel || !bar)
        return;
    Vec2 lo, hi;
    ContentBounds(lo, hi);
    Vec2 clipLo = panel->InnerClipMin(), clipHi = panel->InnerClipMax();
    float room = std::max(0.0f, (hi[axis] - lo[axis]) - (clipHi[axis] - clipLo[axis]));
    float moved = axis == 0 ? clipLo[axis] - lo[axis] : hi[axis] - clipHi[axis];
    float wanted = bar->Value() * room;
    Vec3 offset(0.0f);
    // Content moves against the reading: more scrolled means further left or up.
    offset[axis] = axis == 0 ? moved - wanted : wanted - moved;
    currentMomentum = Vec3(0.0f);
    if (auto* spring = GetComponent<UiSpringPanel>())
        spring->SetEnabled(false);
    UiSpringPanel::MoveBy(*GetGameObject(), offset);
}

void UiDraggablePanel::ContentBounds(Vec2& min, Vec2& max) const
{
    min = Vec2(std::numeric_limits<float>::max());
    max = Vec2(std::numeric_limits<float>::lowest());
    const Transform* self = GetTransform();
    for (UiWidget* w : GetGameObject()->GetComponentsInChildren<UiWidget>())
    {
        if (!w->Enabled())
            continue;
        Vec2 lo = w->LocalMin(), hi = w->LocalMax();
        const Transform* t = w->GetTransform();
        Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
        for (const Vec2& c : corners)
        {
            Vec3 p = self->InverseTransformPoint(t->TransformPoint({c.x, c.y, 0.0f}));
            min = glm::min(min, Vec2(p));
            max = glm::max(max, Vec2(p));
        }
    }
    if (min.x > max.x)
        min = max = Vec2(0.0f);
}

Vec3 UiDraggablePanel::ConstrainOffset() const
{
    UiPanel* panel = Panel();
    if (!panel || panel->clipping == UiClipping::None)
        return Vec3(0.0f);
    Vec2 lo, hi;
    ContentBounds(lo, hi);
    hi += restrictTopOffset;
    lo -= restrictBottomOffset;
    Vec2 clipLo = panel->InnerClipMin(), clipHi = panel->InnerClipMax();
    Vec3 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        if (scale[axis] == 0.0f)
            continue;
        float contentSize = hi[axis] - lo[axis], clipSize = clipHi[axis] - clipLo[axis];
        if (contentSize <= clipSize)
        {
            // Fits: keep it wholly inside.
            if (hi[axis] > clipHi[axis])
                offset[axis] = clipHi[axis] - hi[axis];
            else if (lo[axis] < clipLo[axis])
                offset[axis] = clipLo[axis] - lo[axis];
        }
        else
        {
            // Larger: no gap at either end.
            if (hi[axis] < clipHi[axis])
                offset[axis] = clipHi[axis] - hi[axis];
            else if (lo[axis] > clipLo[axis])
                offset[axis] = clipLo[axis] - lo[axis];
        }
    }
    return offset;
}

bool UiDraggablePanel::RestrictWithinBounds(bool instant)
{
    Vec3 offset = ConstrainOffset();
    if (glm::length(offset) < 1e-4f)
        return false;
    if (instant)
    {
        MoveRelative(offset);
        currentMomentum = Vec3(0.0f);
    }
    else
        UiSpringPanel::Begin(*GetGameObject(), GetTransform()->LocalPosition() + offset, SPRING_STRENGTH);
    return true;
}

void UiDraggablePanel::MoveRelative(const Vec3& offset)
{
    UiSpringPanel::MoveBy(*GetGameObject(), offset * scale);
}

void UiDraggablePanel::Press(bool pressed)
{
    UiTouch* touch = UiCamera::CurrentTouch();
    int id = touch ? touch->id : UiCamera::NO_TOUCH - 1;
    if (pressed)
    {
        if (dragTouch != NO_TOUCH && dragTouch != id)
            return; // another finger drags already
        if (disableDragIfFits)
        {
            Vec2 lo, hi;
            ContentBounds(lo, hi);
            UiPanel* panel = Panel();
            if (panel && hi.x - lo.x <= panel->clipRange.z && hi.y - lo.y <= panel->clipRange.w)
                return;
        }
        captureStart();
        dragTouch = id;
        currentMomentum = Vec3(0.0f);
        if (auto* spring = GetComponent<UiSpringPanel>())
            spring->SetEnabled(false);
        return;
    }
    if (dragTouch != id)
        return;
    dragTouch = NO_TOUCH;
    UiPanel* panel = Panel();
    if (restrictWithinPanel && panel && panel->clipping != UiClipping::None)
        RestrictWithinBounds(dragEffect == UiDragEffect::None);
    if (onDragFinished)
    {
        auto call = onDragFinished;
        call();
    }
}

void UiDraggablePanel::Drag(const Vec2& screenDelta)
{
    UiTouch* touch = UiCamera::CurrentTouch();
    int id = touch ? touch->id : UiCamera::NO_TOUCH - 1;
    if (dragTouch == NO_TOUCH || id != dragTouch)
        return;
    UiRoot* root = UiRoot::Find(GetTransform());
    Transform* parent = GetTransform()->Parent();
    if (!root || !parent)
        return;
    Vec2 end = touch ? touch->pos : screenDelta;
    Vec2 begin = end - screenDelta;
    Vec3 offset = parent->InverseTransformPoint(root->ScreenToWorld(end)) -
                  parent->InverseTransformPoint(root->ScreenToWorld(begin));
    offset *= scale;
    currentMomentum = glm::mix(currentMomentum, currentMomentum + offset * (0.01f * momentumAmount), 0.67f);
    MoveRelative(offset);
    UiPanel* panel = Panel();
    if (restrictWithinPanel && panel && panel->clipping != UiClipping::None &&
        dragEffect != UiDragEffect::MomentumAndSpring)
        RestrictWithinBounds(true);
}

void UiDraggablePanel::Scroll(float delta)
{
    captureStart();
    if (auto* spring = GetComponent<UiSpringPanel>())
        spring->SetEnabled(false);
    currentMomentum -= scale * (delta * 10.0f);
}

void UiDraggablePanel::ResetPosition()
{
    captureStart();
    currentMomentum = Vec3(0.0f);
    if (auto* spring = GetComponent<UiSpringPanel>())
        spring->SetEnabled(false);
    GetTransform()->SetLocalPosition(startPosition);
    if (UiPanel* p = Panel())
        p->clipRange = startClip;
}

void UiDraggablePanel::LateUpdate()
{
    moveByMomentum();
    UpdateScrollBars();
}

void UiDraggablePanel::moveByMomentum()
{
    float dt = Time::UnscaledDeltaTime();
    float share = 1.0f - std::exp(-DAMPEN * dt);
    if (dragTouch != NO_TOUCH)
    {
        // Held still, the fling dies away.
        currentMomentum -= currentMomentum * share;
        return;
    }
    if (dragEffect == UiDragEffect::None || glm::length(currentMomentum) < 0.01f)
    {
        currentMomentum = Vec3(0.0f);
        return;
    }
    Vec3 travel = currentMomentum * share;
    currentMomentum -= travel;
    MoveRelative(travel);
    UiPanel* panel = Panel();
    if (restrictWithinPanel && panel && panel->clipping != UiClipping::None)
    {
        if (dragEffect == UiDragEffect::Momentum)
            RestrictWithinBounds(true);
        else if (glm::length(ConstrainOffset()) > 1e-4f)
        {
            currentMomentum = Vec3(0.0f);
            RestrictWithinBounds(false);
        }
    }
}

} // namespace qg
