#pragma once

#include "engine/core/handle.h"
#include "units/parts/unit_behaviour.h"

#include <functional>
#include <memory>

namespace qg
{

class Enemy;
class FleeingObject;
class FollowBehaviour;
class PanicalObject;
class State;
class StateBridge;

// The decision machine of every enemy: sleep until the hero comes near, stand,
// chase, attack, cool down, react to hits, panic, freeze and die. Its states
// carry action names; the current one is published for the other parts.
class EnemyBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(EnemyBehaviour)

    static constexpr float COOLDOWN_WHEN_REACHING_TARGET = 0.1f;

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;

    virtual void enterSleep();
    virtual void leaveSleep();
    virtual void enterIdle();
    virtual void enterDeath();
    virtual void enterAttack();
    virtual void leaveAttack();
    virtual void enterHit();
    virtual void leaveHit();
    virtual void enterFreeze();
    virtual void leaveFreeze();
    virtual void enterRun();
    virtual void leaveRun();
    virtual void enterRunFromAttack(StateBridge& bridge);
    virtual void enterCooldown();
    virtual bool HasCooldownWhenReachingTarget() const;

    bool ConditionForIdleFromSleep(StateBridge&);
    bool ConditionForSleep(StateBridge&);
    bool ConditionForDeath(StateBridge&);
    bool ConditionForHit(StateBridge&);
    bool ConditionForAttack(StateBridge&);
    bool ConditionForCooldown(StateBridge&);
    bool ConditionForCooldownFromRun(StateBridge&);
    bool ConditionForRun(StateBridge&);
    bool ConditionForRunFromAttack(StateBridge&);
    bool ConditionForIdleFromHit(StateBridge&);
    bool ConditionForPanic(StateBridge&);
    bool ConditionForIdleFromPanic(StateBridge&);
    bool ConditionForIdle(StateBridge&);
    bool ConditionForFreeze(StateBridge&);
    bool ConditionForIdleFromFreeze(StateBridge&);
    void enterCooldownFromRun(StateBridge&);
    void StateChangeFromFreezeToDeath(StateBridge&);
    void PlayCastingSound();

    float DistanceToTarget() const { return distanceToTarget; }
    bool HasDiedFrozen() const { return hasDiedFrozen; }

    float maxDetectRange = 20.0f;
    bool startWithIdleInsteadOfSleep = false;

    std::shared_ptr<State> sleep, idle, dead, cooldown, attack, hit, run, panic, freeze;

protected:
    void onStateChangeHandler(State& oldState) override;
    // Adds a transition with a condition of this machine; returns it. The
    // condition is a template argument, so the bridge's call holds only this.
    template <bool (EnemyBehaviour::*Condition)(StateBridge&)>
    std::shared_ptr<StateBridge> addBridge(const std::shared_ptr<State>& from,
                                           const std::shared_ptr<State>& to, float blockTime = 0.0f,
                                           std::function<void(StateBridge&)> trigger = nullptr)
    {
        return addConditionBridge(
            from, to, [this](StateBridge& b) { return (this->*Condition)(b); }, blockTime,
            std::move(trigger));
    }
    // The same with any condition.
    using UnitBehaviour::addBridge;
    // A transition without a condition that fires once the life time has passed.
    std::shared_ptr<StateBridge> addTimedBridge(const std::shared_ptr<State>& from,
                                                const std::shared_ptr<State>& to, float lifeTime);
    void removeBridge(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to);
    FollowBehaviour* follow() const;
    Enemy* root() const;
    // Centre distance to the attack target; negative without one.
    float centreDistanceToTarget() const;
    void stopFollowing();
    void resumeFollowing();
    void setAccelerate(bool value);

    // A flight part removed later counts as absent.
    Ref<PanicalObject> panicalObj;
    Ref<FleeingObject> fleeingObj;
    float distanceToTarget = 0.0f;
    bool hasDiedFrozen = false;
    bool cooldownWhenReachingTarget = true;
    bool isFrozenNow() const;
};

} // namespace qg
