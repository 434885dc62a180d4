/*
 * Stops one particle emitter on entry to the hit, run and death states, each time after the base
 * class has handled the entry; an emitter that is unset or gone is skipped.
 */
#include "enemies/variants/mage_behaviour.h"

#include "engine/render/components/particle_system.h"
#include "engine/scene/object_map.h"

namespace qg
{

void MageBehaviour::RemapReferences(const ObjectMap& map)
{
    EnemyBehaviour::RemapReferences(map);
    map.Remap(emiter);
}

void MageBehaviour::enterHit()
{
    EnemyBehaviour::enterHit();
    stopEmiter();
}

void MageBehaviour::enterRun()
{
    EnemyBehaviour::enterRun();
    stopEmiter();
}

void MageBehaviour::enterDeath()
{
    EnemyBehaviour::enterDeath();
    stopEmiter();
}

void MageBehaviour::stopEmiter()
{
    if (ParticleSystem* e = emiter.Get())
        e->Stop();
}

} // namespace qg
