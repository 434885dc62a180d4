#include "enemies/variants/mage_behaviour.h"

#include "engine/render/particle_system.h"

namespace qg
{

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
