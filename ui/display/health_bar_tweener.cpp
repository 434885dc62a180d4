/*
 * Moves the anchor's x between its value at wake, the hidden place, and 0, the shown place. Show
 * and Hide only pick a direction through begin; Update does the moving and clears both flags once
 * the time is up. At most one of the two flags is set at a time.
 */
#include "ui/display/health_bar_tweener.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_anchor.h"
#include "ui/button_tweener.h"

#include <algorithm>

namespace qg
{

void HealthBarTweener::Awake()
{
    anchor.Reset(GetGameObject()->GetComponent<UiAnchor>());
    startValue = anchor ? anchor->relativeOffset.x : 0.0f;
    lastTimeStamp = float(Time::RealTime());
}

void HealthBarTweener::begin(bool in)
{
    tweenIn = in;
    tweenOut = !in;
    curTime = 0.0f;
    // Starting from the current x rather than from an end lets a slide be reversed halfway without
    // a jump.
    fromValue = anchor ? anchor->relativeOffset.x : 0.0f;
}

void HealthBarTweener::Show()
{
    if (!tweenIn)
        begin(true);
}

void HealthBarTweener::Hide()
{
    if (!tweenOut)
        begin(false);
}

void HealthBarTweener::Update()
{
    float now = float(Time::RealTime());
    if ((tweenIn || tweenOut) && anchor)
    {
        curTime += now - lastTimeStamp;
        // The lower limit keeps the duration above zero when tweenTime is 0, and the slide then
        // ends with the next step that has any time to add.
        float d = std::max(tweenTime, 1e-4f);
        float t = std::min(curTime, d);
        float end = tweenIn ? 0.0f : startValue;
        anchor->relativeOffset.x = tweenIn ? ButtonTweener::easeOutCubic(t, fromValue, end - fromValue, d)
                                           : ButtonTweener::easeInCubic(t, fromValue, end - fromValue, d);
        if (curTime >= d)
            tweenIn = tweenOut = false;
    }
    // Stamped in idle frames too; otherwise the first step of a new slide would count all the time
    // since the last one.
    lastTimeStamp = now;
}

void HealthBarTweener::RemapReferences(const ObjectMap& map)
{
    map.Remap(anchor);
}

} // namespace qg
