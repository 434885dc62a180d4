#pragma once

#include "enemies/enemy_behaviour.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"

#include <memory>

namespace qg
{

class MonsterTemplate;

// A troll that raises fallen enemies: from AttackCooldown or Run it casts
// over a revivable body within reach for two seconds, then the body's monster
// template waits to be spawned anew. A cooldown follows every revive.
class TrollShamanBehaviour : public EnemyBehaviour
{
public:
    QG_COMPONENT(TrollShamanBehaviour)

    void AwakeUnit() override;
    void UpdateUnit() override;

    virtual void enterRevive();
    virtual void leaveRevive();

    bool ConditionForRevive() const;
    bool ConditionForIdleFromRevive() const { return curReviveDuration <= 0.0f; }

    float CurReviveCooldown() const { return curReviveCooldown; }
    float CurReviveDuration() const { return curReviveDuration; }

    float maxReviveDistance = 10.0f;
    float maxReviveCooldown = 5.0f;
    float maxReviveDuration = 2.0f;

    std::shared_ptr<State> revive;

protected:
    void onStateChangeHandler(State& oldState) override;
    // The druid casts with a slower blend and shows no effect and plays no sound.
    virtual float castFadeTime() const { return 0.3f; }
    virtual bool showsCasting() const { return true; }

private:
    // The first revivable template, in list order, whose body lies in reach.
    std::shared_ptr<MonsterTemplate> findReviveTarget() const;
    Routine showReviveEffect(Vec3 at);

    float curReviveCooldown = 0.0f;
    float curReviveDuration = 0.0f;
    std::weak_ptr<MonsterTemplate> revivingTarget;
};

// The shaman's revive with a slower cast blend and neither effect nor sounds.
class TrollDruidBehaviour : public TrollShamanBehaviour
{
public:
    QG_COMPONENT(TrollDruidBehaviour)

protected:
    float castFadeTime() const override { return 0.5f; }
    bool showsCasting() const override { return false; }
};

} // namespace qg
