#pragma once

#include "units/parts/unit_behaviour.h"

#include <memory>

namespace qg
{

class AttackingObjectRange;
class Collider;
class Tower;

// The machine of a tower: it sleeps until the hero comes within
// maxDetectRange, then attacks whenever its attacker is ready and the hero
// is in range. No transition leads to its dead state.
class TowerBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(TowerBehaviour)

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;

    float DistanceToTarget() const { return distanceToTarget; }

    float maxDetectRange = 20.0f;
    std::shared_ptr<State> sleep, idle, dead, cooldown, attack;
    Tower* tower = nullptr;
    AttackingObjectRange* attackingObj = nullptr;

protected:
    void onStateChangeHandler(State& oldState) override;
    virtual void enterSleep();
    virtual void leaveSleep();
    virtual void enterIdle() {}
    virtual void enterAttack();
    // Cancels the attacker's attack; bound to no transition.
    virtual void enterRunFromAttack(StateBridge& bridge);
    virtual void enterCooldown() {}

private:
    // Centre distance to the target; negative without one.
    float centreDistanceToTarget() const;
    bool canAttackNow() const;
    bool coolingDown() const;

    float distanceToTarget = 0.0f;
    bool removeWeaponBoneInNextUpdate = false;
};

} // namespace qg
