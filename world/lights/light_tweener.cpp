/*
 * Blends a light linearly from a snapshot of its state to a target, one step per Update. Awake
 * finds the light and records its defaults. Every blend starts in SetLight, which does nothing
 * while there is no light.
 */
#include "world/lights/light_tweener.h"

#include "engine/core/time.h"
#include "engine/render/components/light.h"
#include "engine/scene/game_object.h"

#include <algorithm>

namespace qg
{

void LightTweener::Awake()
{
    lightSource = GetGameObject()->GetComponent<Light>();
    if (!lightSource)
    {
        SetEnabled(false);
        return;
    }
    defaultColor = lightSource->color;
    defaultIntensity = lightSource->intensity;
}

void LightTweener::Update()
{
    if (!tween || !lightSource)
        return;
    timer += Time::DeltaTime();
    // A duration of zero or less takes the target values at once and keeps the division away from
    // zero.
    const float t = targetDur > 0.0f ? timer / targetDur : 1.0f;
    lightSource->color = Color::Lerp(currentColor, targetColor, t);
    // The last frame can overshoot: 1.02 s into a 1 s blend t is 1.02, and the clamp holds the
    // intensity at the target.
    lightSource->intensity =
        currentIntensity + (targetIntensity - currentIntensity) * std::clamp(t, 0.0f, 1.0f);
    if (t > 1.0f)
        tween = false;
}

void LightTweener::TweenLight(const Color& color, float duration)
{
    SetLight(color, defaultIntensity, duration);
}

void LightTweener::TweenLight(const Color& color, float intensity, float duration)
{
    SetLight(color, intensity, duration);
}

void LightTweener::SetDefault(float duration)
{
    SetLight(defaultColor, defaultIntensity, duration);
}

void LightTweener::SetLight(const Color& color, float intensity, float duration)
{
    if (!lightSource)
        return;
    currentColor = lightSource->color;
    currentIntensity = lightSource->intensity;
    targetColor = color;
    targetIntensity = intensity;
    targetDur = duration;
    timer = 0.0f;
    tween = true;
}

} // namespace qg
