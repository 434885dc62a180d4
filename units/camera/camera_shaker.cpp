/*
 * Shakes a camera by jittering its local pose with an intensity that decays over time. The Shake
 * calls only store intensity and decay; shakeStep, run from Update or LateUpdate, applies and
 * reduces them. CameraShaker first scales the values by the player's setting, while
 * GUICameraShaker uses them as they are.
 */
#include "units/camera/camera_shaker.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace qg
{

void CameraShakeBase::Start()
{
    // Position jitters around the parent's origin, rotation around the local rotation found here.
    originPosition = Vec3(0.0f);
    originRotation = GetTransform()->LocalRotation();
}

CameraShakeBase::ShakeValues CameraShakeBase::valuesOf(Strength strength)
{
    // The intensity lasts for intensity / (decay * 30) seconds: about 0.33 for Normal, 0.67 for
    // Heavy and 0.14 for Low.
    switch (strength)
    {
    case Strength::Normal:
        return {0.06f, 0.006f};
    case Strength::Heavy:
        return {0.1f, 0.005f};
    case Strength::Low:
        break;
    }
    return {0.03f, 0.007f};
}

void CameraShakeBase::shakeStep(bool position, bool rotation)
{
    float frameTime = Time::DeltaTime();
    // A frame without elapsed time neither moves the camera nor uses up the shake.
    if (shake_intensity <= 0.0f || frameTime <= 0.0f)
        return;
    Random& random = Random::Global();
    Transform* transform = GetTransform();
    if (position)
        transform->SetLocalPosition(originPosition + random.InsideUnitSphere() * shake_intensity);
    if (rotation)
    {
        // Each quaternion component moves by at most a fifth of the intensity, 0.02 at 0.1. The
        // result is no longer of unit length, hence the normalize below.
        float x = originRotation.x + random.Range(-shake_intensity, shake_intensity) * 0.2f;
        float y = originRotation.y + random.Range(-shake_intensity, shake_intensity) * 0.2f;
        float z = originRotation.z + random.Range(-shake_intensity, shake_intensity) * 0.2f;
        float w = originRotation.w + random.Range(-shake_intensity, shake_intensity) * 0.2f;
        transform->SetLocalRotation(glm::normalize(Quat(w, x, y, z)));
    }
    // The factor 30 makes the decay a per-frame amount at 30 frames per second; at 60, each frame
    // takes half of it.
    shake_intensity -= shake_decay * frameTime * 30.0f;
}

bool CameraShaker::takeSetting()
{
    Options* settings = options ? options : ScopeOf(*this).Find<Options>().Get();
    Options::CameraShakeSetting setting =
        settings ? settings->CameraShake() : Options::CameraShakeSetting::High;
    switch (setting)
    {
    case Options::CameraShakeSetting::Off:
        return false;
    case Options::CameraShakeSetting::Low:
        // Low weakens and shortens a shake: Normal's 0.06 becomes 0.036 and its decay 0.007, about
        // 0.17 seconds instead of 0.33.
        shake_multiplier = 0.6f;
        decay_mod = 0.001f;
        return true;
    case Options::CameraShakeSetting::High:
        break;
    }
    shake_multiplier = 1.0f;
    decay_mod = 0.0f;
    return true;
}

void CameraShaker::Shake(Intensity intensity)
{
    if (!takeSetting())
        return;
    ShakeValues values = valuesOf(intensity);
    shake_intensity = shake_multiplier * values.intensity;
    shake_decay = decay_mod + values.decay;
}

void CameraShaker::Shake(float intensity, float decay)
{
    if (!takeSetting())
        return;
    shake_intensity = shake_multiplier * intensity;
    shake_decay = decay_mod + decay;
}

void CameraShaker::Update()
{
    // Just one of Update and LateUpdate may step the shake, or it would decay twice per frame.
    if (!shakeInLateUpdate)
        shakeStep(shakePosition, shakeRotation);
}

void CameraShaker::LateUpdate()
{
    if (shakeInLateUpdate)
        shakeStep(shakePosition, shakeRotation);
}

void GUICameraShaker::Shake(float intensity)
{
    shake_intensity = intensity;
    shake_decay = 0.007f;
}

void GUICameraShaker::Shake(Intensity intensity)
{
    ShakeValues values = valuesOf(intensity);
    shake_intensity = values.intensity;
    shake_decay = values.decay;
}

} // namespace qg
