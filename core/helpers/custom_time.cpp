/*
 * Keeps one clock component that measures real frame time and fades the engine's time scale.
 * Update does the work once per frame; the static getters only read what it stored last, or 0
 * without a clock. While animateTime is set, each Update overwrites the engine's time scale.
 */
#include "core/helpers/custom_time.h"

#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/singleton_component.h"

#include <algorithm>
#include <cmath>

namespace qg
{

Ref<CustomTime> CustomTime::instance;

CustomTime* CustomTime::Instance()
{
    bool created = false;
    CustomTime* clock = FindOrCreateComponent(instance, "CustomTime", true, &created);
    World* world = World::Current();
    // A missing world is reported, but not during teardown, when having no clock is expected.
    if (!clock && !(world && world->IsTearingDown()))
        LogError("CustomTime needs a world");
    else if (created)
        LogMessage("Custom Time created after: " + std::to_string(Time::RealTime()));
    return clock;
}

float CustomTime::DeltaTime()
{
    CustomTime* clock = Instance();
    return clock ? clock->deltaTime : 0.0f;
}

float CustomTime::RealtimeSinceStartup()
{
    CustomTime* clock = Instance();
    return clock ? clock->realtimeSinceStartUp : 0.0f;
}

Routine CustomTime::WaitForRealSeconds(float time)
{
    double start = Time::RealTime();
    while (Time::RealTime() < start + double(time))
        co_await NextFrame{};
}

void CustomTime::SetTimeScale(float newTimeScale)
{
    // Cleared first, or the next Update would put the animated scale back.
    animateTime = false;
    Time::SetTimeScale(newTimeScale);
}

void CustomTime::SetTimeScale(float newTimeScale, float duration)
{
    scaleDurTime = duration;
    scaleStartTime = Time::RealTime();
    // Starting from the engine's present scale lets a new fade take over from a running one
    // without a jump.
    timeScale = Time::TimeScale();
    targetTimeScale = newTimeScale;
    animateTime = true;
}

void CustomTime::Update()
{
    double now = Time::RealTime();
    // The first frame has no previous one, whatever the clock reads.
    deltaTime = hadFrame ? float(now - lastFrameTime) : 0.0f;
    hadFrame = true;
    lastFrameTime = now;
    realtimeSinceStartUp += Time::DeltaTime();

    if (!animateTime)
        return;
    // A duration of 0 is over at once (and never divides by zero).
    float t =
        scaleDurTime > 0.0f ? std::clamp(float((now - scaleStartTime) / scaleDurTime), 0.0f, 1.0f) : 1.0f;
    // Linear blend: from 1 to 0.2 over 2 seconds, after 0.5 seconds t is 0.25 and the scale 0.8.
    Time::SetTimeScale(timeScale + (targetTimeScale - timeScale) * t);
    if (std::abs(1.0f - t) < 0.001f)
    {
        Time::SetTimeScale(targetTimeScale);
        animateTime = false;
        timeScale = targetTimeScale;
    }
}

} // namespace qg
