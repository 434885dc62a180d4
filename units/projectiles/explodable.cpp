/*
 * Runs a pooled blast whose damage falls in the moment it is switched on; the time after that is
 * only for the look. Setup finds the light and the sound part, ToggleOn sets the blast off, and
 * CheckParticles ages it, fades the light and gives the object back.
 */
#include "units/projectiles/explodable.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_type.h"
#include "engine/core/time.h"
#include "engine/render/components/light.h"
#include "engine/scene/game_object.h"
#include "units/camera/camera_shaker.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

#include <algorithm>

namespace qg
{

void Explodable::Setup()
{
    audioHandler = GetGameObject()->GetComponent<AudioHandler>();
    Light* light = GetGameObject()->GetComponentInChildren<Light>(true);
    lightRef = light;
    // The configured intensity, kept for every reuse: a light that faded out
    // on the last use would otherwise start dark.
    lightStartIntensity = light ? light->intensity : 0.0f;
    ParticlesPooledObject::Setup();
}

void Explodable::ToggleOn()
{
    ParticlesPooledObject::ToggleOn();
    explode();
}

void Explodable::explode()
{
    curExplosionTime = 0.0f;
    if (Light* light = lightRef.Get())
        light->intensity = lightStartIntensity;
    // Without a unit manager no one is hurt, but the sound and the shake still come.
    if (UnitManager* units = UnitManager::Of(*this))
        for (Attackable* life : units->getAllAttackablesInArea(GetGameObject(), range))
        {
            life->applyDamage(damage);
            // A unit without a moving part takes the damage and is not pushed.
            if (MovingObject* body = MonoHolder::Of(*life->GetGameObject())->movingObject.Get())
                body->pushBack(*GetTransform(), pushBack);
        }
    if (audioHandler)
        audioHandler->Play(SoundType::ProjectileHit, GetTransform()->Position());
    if (auto shaker = ScopeOf(*this).Find<CameraShaker>())
        shaker->Shake(0.02f, 0.007f);
}

void Explodable::CheckParticles()
{
    ParticlesPooledObject::CheckParticles();
    // Tested after the base step, so an effect that is off by then neither ages nor is given back
    // again.
    if (!_isActive)
        return;
    curExplosionTime += Time::DeltaTime();
    if (Light* light = lightRef.Get())
    {
        // With a duration of 1.1, 0.55 s leaves half the intensity. A duration of 0 gives a dark
        // light instead of a division by zero.
        float left = lightDuration > 0.0f ? 1.0f - curExplosionTime / lightDuration : 0.0f;
        light->intensity = std::clamp(left, 0.0f, 1.0f) * lightStartIntensity;
    }
    if (curExplosionTime >= explosionDuration)
        ReturnOrDestroy();
}

void Explodable::RemoveExplosion()
{
    ReturnOrDestroy();
}

} // namespace qg
