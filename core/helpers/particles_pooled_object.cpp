/*
 * Collects the particle systems once, plays them again on each toggle-on and then polls them until
 * the effect is over.
 */
#include "core/helpers/particles_pooled_object.h"

#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"

namespace qg
{

void ParticlesPooledObject::Setup()
{
    particleSystems.clear();
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        particleSystems.emplace_back(system);
    ToggleOn();
}

void ParticlesPooledObject::ToggleOn()
{
    PooledObject::ToggleOn();
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (ParticleSystem* s = system.Get())
            s->Play(false);
}

void ParticlesPooledObject::CheckParticles()
{
    // The frame count is shared, so an effect started on frame 6 is first checked on frame 10.
    if (!_isActive || Time::FrameCount() % CHECK_EVERY_NTH_FRAME != 0)
        return;
    // One living system keeps the effect out; a reference that yields null counts as finished.
    for (const Ref<ParticleSystem>& system : particleSystems)
        if (ParticleSystem* s = system.Get(); s && s->IsAlive(false))
            return;
    // Back to its pool, or gone when it was made outside one.
    ReturnOrDestroy();
}

} // namespace qg
