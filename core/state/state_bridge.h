#pragma once

#include "engine/core/event.h"

#include <functional>
#include <memory>
#include <vector>

namespace qg
{

class State;

// A directed transition between two states. It fires when it is not blocked
// and either its life time has run out or all its added conditions hold.
// Aligned to a cache line, whose first bytes hold all a proof reads of a
// bridge without times and with one added condition.
class alignas(64) StateBridge
{
public:
    using Condition = std::function<bool(StateBridge&)>;
    // A multicast condition: its entries in the order they were combined.
    using ConditionSet = std::vector<Condition>;

private:
    // The one condition added to the built-in one, when that is the set.
    Condition onlyAdded;
    float maxLifeTime;
    float maxBlockTime;
    bool autoproof;
    bool firstIsBuiltIn = false; // conditions[0] is the one the constructor gave

public:
    StateBridge(std::shared_ptr<State> origin, std::shared_ptr<State> target, bool autoproof,
                float blockTime = 0.0f, float maxLifeTime = 0.0f);
    ~StateBridge();
    StateBridge(const StateBridge&) = delete;
    StateBridge& operator=(const StateBridge&) = delete;

    // A new bridge holds one built-in condition that always answers true;
    // with nothing added after it the bridge never fires by condition.
    const ConditionSet& Conditions() const { return conditions; }
    void SetConditions(ConditionSet value);
    // Conditions = Conditions + condition.
    void AddCondition(Condition condition);
    const std::vector<Condition>& ConditionDelegates() const { return conditionDelegates; }

    // Raised with the bridge when it fires, in the order combined; a machine
    // combines its switch in when the bridge is added to it.
    Event<StateBridge&> Triggers;

    float TimeMultiplier() const { return timeMultiplier; }
    void SetTimeMultiplier(float value) { timeMultiplier = value; }
    float BlockTime() const { return maxBlockTime; }
    void SetBlockTime(float value);
    float MaxLifeTime() const { return maxLifeTime; }
    void SetMaxLifeTime(float value) { maxLifeTime = value; }
    bool Autoproof() const { return autoproof; }
    const std::shared_ptr<State>& Origin() const { return origin; }
    const std::shared_ptr<State>& Target() const { return target; }

    // Both check times become now, the life counter 0, the block counter
    // the full block time.
    void Activate();
    // Moves the block counter on; blocked while it stays above 0.
    bool IsBlocked();
    // Moves the life counter on; true (and the counter restarts) once it
    // passes the life time.
    bool proofLifeTime();
    // The condition test of a proof.
    bool conditionsHold();

private:
    void setConditions(ConditionSet value, bool builtInFirst);

    std::shared_ptr<State> origin;
    std::shared_ptr<State> target;
    ConditionSet conditions;
    std::vector<Condition> conditionDelegates;
    float curLifeTime;
    double lastLifeTimeCheck = 0.0;
    float curBlockTime;
    double lastBlockTimeCheck = 0.0;
    float timeMultiplier = 1.0f;
};

} // namespace qg
