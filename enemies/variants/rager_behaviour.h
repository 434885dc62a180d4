#pragma once

#include "enemies/enemy_behaviour.h"

#include <vector>

namespace qg
{

class ParticleSystem;

// An enemy that falls into a rage after its third successful attack: more
// damage, faster attacks and rage particles until it dies.
class RagerBehaviour : public EnemyBehaviour
{
public:
    QG_COMPONENT(RagerBehaviour)

    static constexpr float rageDamageMultiplier = 1.3f;
    static constexpr float rageAttackSpeed = 1.5f;

    void AwakeUnit() override;
    void enterCooldown() override;
    void enterDeath() override;

    bool RageStarted() const { return rageStarted; }

    int attacksUntilRageActive = 3;

private:
    void stopEmiters();
    std::vector<Ref<ParticleSystem>> emiters;
    bool rageStarted = false;
};

} // namespace qg
