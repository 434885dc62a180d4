#pragma once

#include "enemies/enemy_behaviour.h"

namespace qg
{

class ParticleSystem;

// An enemy caster whose casting particles stop when it is hit, starts to
// run or dies.
class MageBehaviour : public EnemyBehaviour
{
public:
    QG_COMPONENT(MageBehaviour)
    void RemapReferences(const ObjectMap& map) override;

    void enterHit() override;
    void enterRun() override;
    void enterDeath() override;

    Ref<ParticleSystem> emiter;

private:
    void stopEmiter();
};

} // namespace qg
