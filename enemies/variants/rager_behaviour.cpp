/*
 * Gathers the particle systems below the enemy on awaking and keeps them stopped until rage
 * begins. Each entry into cooldown checks the attack count, and the matching one raises damage and
 * attack speed and starts the particles, which death stops again.
 */
#include "enemies/variants/rager_behaviour.h"

#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "units/attack/attacking_object.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void RagerBehaviour::AwakeUnit()
{
    EnemyBehaviour::AwakeUnit();
    emiters.clear();
    for (ParticleSystem* emiter : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        emiters.emplace_back(emiter);
    stopEmiters();
}

void RagerBehaviour::enterCooldown()
{
    EnemyBehaviour::enterCooldown();
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    // The count can still be the same at the next cooldown, so rageStarted keeps the boosts and
    // particles from being started twice.
    if (rageStarted || !attacker || attacker->NumOfSuccessfulAttacks() != attacksUntilRageActive)
        return;
    rageStarted = true;
    attacker->attackDamageMultiplier = rageDamageMultiplier;
    attacker->SetAttackSpeedMultiplier(rageAttackSpeed);
    for (const Ref<ParticleSystem>& emiter : emiters)
        if (ParticleSystem* e = emiter.Get())
            e->Play();
}

void RagerBehaviour::enterDeath()
{
    EnemyBehaviour::enterDeath();
    stopEmiters();
}

void RagerBehaviour::stopEmiters()
{
    for (const Ref<ParticleSystem>& emiter : emiters)
        if (ParticleSystem* e = emiter.Get())
            e->Stop();
}

} // namespace qg
