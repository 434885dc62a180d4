#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qg
{

class Light;

// Blends its object's light to a colour and intensity over game time, and
// back to the values the light had when the tweener was added.
class LightTweener : public Component
{
public:
    QG_COMPONENT(LightTweener)

    void Awake() override;
    void Update() override;

    // To colour at the default intensity.
    void TweenLight(const Color& color, float duration);
    void TweenLight(const Color& color, float intensity, float duration);
    void SetDefault(float duration);
    // Starts a blend from wherever the light is now; replaces a running one.
    void SetLight(const Color& color, float intensity, float duration);

    bool IsTweening() const { return tween; }
    Light* LightSource() const { return lightSource; }

private:
    Light* lightSource = nullptr;
    Color defaultColor;
    float defaultIntensity = 1.0f;
    bool tween = false;
    Color targetColor;
    float targetIntensity = 1.0f;
    float targetDur = 0.0f;
    Color currentColor;
    float currentIntensity = 1.0f;
    float timer = 0.0f;
};

} // namespace qg
