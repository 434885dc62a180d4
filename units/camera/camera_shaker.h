#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

class Options;

// The shake both camera shakers share: each frame the local pose jitters
// around the pose of the first frame by the intensity, which then falls by
// its decay (per frame at 30 frames per second) until it reaches 0. The last
// jitter stays when the shake is over.
class CameraShakeBase : public Component
{
public:
    // Intensities callers pass.
    static constexpr float LOW_INTENSITY = 0.02f;
    static constexpr float NORMAL_INTENSITY = 0.04f;
    static constexpr float HIGH_INTENSITY = 0.065f;

    Vec3 originPosition{0.0f};
    Quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float shake_decay = 0.0f;
    float shake_intensity = 0.0f;

    void Start() override;

protected:
    enum class Strength
    {
        Low,
        Normal,
        Heavy
    };
    struct ShakeValues
    {
        float intensity;
        float decay;
    };
    static ShakeValues valuesOf(Strength strength);
    // NORMAL and HEAVY of either shaker's intensities; any other value is low.
    template <class Intensity> static ShakeValues valuesOf(Intensity intensity)
    {
        return valuesOf(intensity == Intensity::NORMAL  ? Strength::Normal
                        : intensity == Intensity::HEAVY ? Strength::Heavy
                                                        : Strength::Low);
    }
    void shakeStep(bool position, bool rotation);
};

// Shake of the game camera, scaled by the camera-shake setting.
class CameraShaker : public CameraShakeBase
{
public:
    QG_COMPONENT(CameraShaker)

    enum class Intensity
    {
        LOW = 1,
        NORMAL = 2,
        HEAVY = 3
    };

    bool shakePosition = true;
    bool shakeRotation = true;
    bool shakeInLateUpdate = false;
    float shake_multiplier = 1.0f;
    float decay_mod = 0.0f;

    // The settings; the game's own when not set.
    Options* options = nullptr;

    // Each replaces a running shake; nothing with the setting Off.
    void Shake(Intensity intensity);
    void Shake(float intensity, float decay);

    void Update() override;
    void LateUpdate() override;

private:
    // Takes the setting's multiplier and decay addend; false when shaking is off.
    bool takeSetting();
};

// The same shake for the interface camera, without the setting.
class GUICameraShaker : public CameraShakeBase
{
public:
    QG_COMPONENT(GUICameraShaker)

    enum class Intensity
    {
        LOW = 0,
        NORMAL = 1,
        HEAVY = 2
    };

    void Shake(float intensity);
    void Shake(Intensity intensity);

    void Update() override { shakeStep(true, true); }
};

} // namespace qg
