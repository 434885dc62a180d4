/*
 * Moves a tween's factor between 0 and 1 on each Update, eases it and passes it to the derived
 * class through apply. Play, begin, ResetToBeginning and, with playOnEnable, OnEnable clear
 * started, which makes the next Update take the current clock and factor as the new starting
 * point. Reaching the end in the direction of play calls finish.
 */
#include "engine/ui/tweens/ui_tweener.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace qg
{

float UiTweener::Ease(UiTweenMethod m, float t)
{
    constexpr float pi = 3.14159265358979f;
    switch (m)
    {
    case UiTweenMethod::Linear:
        return t;
    case UiTweenMethod::EaseIn:
        return 1.0f - std::sin(0.5f * pi * (1.0f - t));
    case UiTweenMethod::EaseOut:
        return std::sin(0.5f * pi * t);
    case UiTweenMethod::EaseInOut:
        return t - std::sin(2.0f * pi * t) / (2.0f * pi);
    }
    return t;
}

double UiTweener::now() const
{
    return ignoreTimeScale ? Time::RealTime() : Time::GameTime();
}

void UiTweener::Play(bool playForward)
{
    forward = playForward;
    started = false;
    SetEnabled(true);
}

void UiTweener::ResetToBeginning()
{
    factor = forward ? 0.0f : 1.0f;
    started = false;
    Sample(factor);
}

void UiTweener::Sample(float t)
{
    apply(Ease(method, std::clamp(t, 0.0f, 1.0f)));
}

void UiTweener::begin(float tweenDuration)
{
    duration = tweenDuration;
    delay = 0.0f;
    method = UiTweenMethod::Linear;
    factor = 0.0f;
    forward = true;
    started = false;
    eventReceiver.Reset(nullptr);
    callWhenFinished.clear();
    onFinished = nullptr;
    SetEnabled(true);
}

void UiTweener::OnEnable()
{
    if (playOnEnable)
        started = false;
}

void UiTweener::Update()
{
    double t = now();
    if (!started)
    {
        started = true;
        startTime = t + double(delay);
        // Starting from the present factor lets a tween reversed midway turn back without a jump.
        startFactor = factor;
        // A finished tween played again starts over.
        if ((forward && factor >= 1.0f) || (!forward && factor <= 0.0f))
            startFactor = forward ? 0.0f : 1.0f;
    }
    if (t < startTime)
        return;
    // With duration 2 and startFactor 0.25, half a second forward gives step 0.25 and factor 0.5.
    // A zero duration goes straight to the end.
    float step = duration > 0.0f ? float(t - startTime) / duration : 1.0f;
    factor = std::clamp(forward ? startFactor + step : startFactor - step, 0.0f, 1.0f);
    Sample(factor);
    if ((forward && factor >= 1.0f) || (!forward && factor <= 0.0f))
        finish();
}

void UiTweener::finish()
{
    // Disabled before the callback, so that a callback calling Play leaves the tween running.
    SetEnabled(false);
    if (onFinished)
    {
        // The copy outlives a restart from inside the callback, where begin clears onFinished.
        auto call = onFinished;
        call(*this);
    }
    if (GameObject* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
        receiver->SendMessage(callWhenFinished);
}

void UiTweener::RemapReferences(const ObjectMap& map)
{
    map.Remap(eventReceiver);
}

} // namespace qg
