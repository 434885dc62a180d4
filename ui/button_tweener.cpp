/*
 * Show and Hide only choose a direction and record where the slide begins; Update does the moving,
 * from that point to startPos or targetPos. The collider is switched on when a slide in has
 * finished and off as soon as a slide out begins, so a moving element takes no hits through it.
 * Awake must run first, as it finds the anchor and collider and sets the end points.
 */
#include "ui/button_tweener.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/base/ui_box_collider.h"

#include <algorithm>

namespace qg
{

float ButtonTweener::easeOutCubic(float t, float b, float c, float d)
{
    // Halfway, with b = 0 and c = d = 1, x is -0.5 and the result 0.875: fast first, then slowing.
    float x = t / d - 1.0f;
    return c * (x * x * x + 1.0f) + b;
}

float ButtonTweener::easeInCubic(float t, float b, float c, float d)
{
    // The mirror case: halfway gives 0.125, a slow start.
    float x = t / d;
    return c * x * x * x + b;
}

void ButtonTweener::Awake()
{
    anchor.Reset(GetGameObject()->GetComponent<UiAnchor>());
    if (anchor)
        startPos = anchor->relativeOffset;
    // Init replaces the startPos taken from the anchor with the local position, so it has to come
    // second.
    if (tweenX || tweenY)
        Init();
    buttonCollider.Reset(GetGameObject()->GetComponentInChildren<UiBoxCollider>(true));
    setCollider(false);
    lastTimeStamp = float(Time::RealTime());
}

void ButtonTweener::Init()
{
    Vec3 local = GetTransform()->LocalPosition();
    startPos = Vec2(local.x, local.y);
    // The hidden place mirrors the shown one: x = -200 with tweenX gives 200. An axis that is not
    // tweened keeps its start value.
    if (autoInitialize)
        targetPos = Vec2(tweenX ? -startPos.x : startPos.x, tweenY ? -startPos.y : startPos.y);
    else
    {
        if (!tweenX)
            targetPos.x = startPos.x;
        if (!tweenY)
            targetPos.y = startPos.y;
    }
}

void ButtonTweener::StartUnit(float startDelayInSec)
{
    // A stamp in the future makes the next time step negative. With a delay of 0.5, curTime drops
    // to about -0.5 and the clamp in Update holds the element still until it passes 0. The tween
    // must be running by the next Update, which overwrites the stamp.
    lastTimeStamp = float(Time::RealTime()) + startDelayInSec;
}

Vec2 ButtonTweener::current() const
{
    if (tweenX || tweenY)
    {
        Vec3 local = GetTransform()->LocalPosition();
        return Vec2(local.x, local.y);
    }
    return anchor ? anchor->relativeOffset : Vec2(0.0f);
}

void ButtonTweener::place(const Vec2& value)
{
    if (anchor)
        anchor->relativeOffset = value;
    // The depth stays: it decides what is drawn in front.
    if (tweenX || tweenY)
        GetTransform()->SetLocalPosition(Vec3(value, GetTransform()->LocalPosition().z));
}

void ButtonTweener::setCollider(bool enabled)
{
    if (UiBoxCollider* collider = buttonCollider.Get())
        collider->SetEnabled(enabled);
}

void ButtonTweener::begin(bool in)
{
    tweenIn = in;
    tweenOut = !in;
    curTime = 0.0f;
    // Starting from the present place lets a slide be reversed midway without a jump.
    startValue = current();
}

void ButtonTweener::Show()
{
    if (!tweenIn)
        begin(true);
}

void ButtonTweener::Hide()
{
    if (tweenOut)
        return;
    begin(false);
    setCollider(false);
}

void ButtonTweener::FastHide()
{
    place(targetPos);
    setCollider(false);
}

void ButtonTweener::Update()
{
    float now = float(Time::RealTime());
    if (tweenIn || tweenOut)
    {
        curTime += now - lastTimeStamp;
        float p = std::clamp(curTime / tweenTime, 0.0f, 1.0f);
        Vec2 end = tweenIn ? startPos : targetPos;
        float e = tweenIn ? easeOutCubic(p, 0.0f, 1.0f, 1.0f) : easeInCubic(p, 0.0f, 1.0f, 1.0f);
        place(startValue + (end - startValue) * e);
        if (p >= 1.0f)
        {
            if (tweenIn)
                setCollider(true);
            tweenIn = tweenOut = false;
        }
    }
    // Also kept up to date while idle; otherwise the first step of a slide would count all the
    // idle time.
    lastTimeStamp = now;
}

void ButtonTweener::RemapReferences(const ObjectMap& map)
{
    map.Remap(anchor);
    map.Remap(buttonCollider);
}

} // namespace qg
