#pragma once

#include "core/helpers/particles_pooled_object.h"
#include "engine/core/handle.h"

namespace qg
{

class AudioHandler;
class Light;

// A pooled particle effect that deals area damage and push-back once each
// time it is switched on, while its light fades out.
class Explodable : public ParticlesPooledObject
{
public:
    QG_COMPONENT(Explodable)

    void Setup() override;
    void CheckParticles() override;
    // Restarts the particles, then explodes.
    void ToggleOn() override;
    // Gives the explosion back at once.
    void RemoveExplosion();

    float range = 3.0f;
    float damage = 50.0f;
    float pushBack = 10.0f;
    float explosionDuration = 1.1f;
    float lightDuration = 1.1f;

    float CurExplosionTime() const { return curExplosionTime; }

private:
    void explode();

    float curExplosionTime = 0.0f;
    Ref<Light> lightRef;
    float lightStartIntensity = 0.0f;
    AudioHandler* audioHandler = nullptr;
};

} // namespace qg
