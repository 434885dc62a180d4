/*
 * Decides when a bridge between two states may fire, from a block time that counts down, a life
 * time that counts up and a set of conditions. Activate resets both clocks, and the origin state
 * then calls the three tests on each proof.
 */
#include "core/state/state_bridge.h"

#include "core/state/state.h"
#include "engine/core/time.h"

#include <algorithm>

namespace qg
{

StateBridge::StateBridge(std::shared_ptr<State> origin, std::shared_ptr<State> target, bool autoproof,
                         float blockTime, float maxLifeTime)
    : maxLifeTime(maxLifeTime), maxBlockTime(blockTime), autoproof(autoproof), origin(std::move(origin)),
      target(std::move(target)), curLifeTime(maxLifeTime), curBlockTime(blockTime)
{
    setConditions({[](StateBridge&) { return true; }}, true);
}

StateBridge::~StateBridge()
{
    // The shared pointer keeps the origin alive until here, so its list can still drop this raw
    // pointer.
    if (origin)
        origin->RemoveBridge(this);
}

void StateBridge::SetConditions(ConditionSet value)
{
    setConditions(std::move(value), false);
}

void StateBridge::AddCondition(Condition condition)
{
    ConditionSet combined = conditions;
    combined.push_back(std::move(condition));
    setConditions(std::move(combined), firstIsBuiltIn);
}

void StateBridge::setConditions(ConditionSet value, bool builtInFirst)
{
    conditions = std::move(value);
    conditionDelegates = conditions;
    firstIsBuiltIn = builtInFirst;
    // Set only for the built-in condition plus one added. An empty added function leaves this
    // empty too, and the full loop then answers false.
    onlyAdded = builtInFirst && conditionDelegates.size() == 2 ? conditionDelegates[1] : nullptr;
}

void StateBridge::SetBlockTime(float value)
{
    maxBlockTime = value;
    curBlockTime = value;
}

void StateBridge::Activate()
{
    double now = Time::GameTime();
    lastLifeTimeCheck = now;
    lastBlockTimeCheck = now;
    curLifeTime = 0.0f;
    curBlockTime = maxBlockTime;
}

bool StateBridge::IsBlocked()
{
    if (maxBlockTime == 0.0f)
        return false;
    double now = Time::GameTime();
    // With 1.0 left and 0.4 seconds passed at multiplier 1, 0.6 remains and the bridge stays
    // blocked. The check time must move on with each call, or the same span would be subtracted
    // twice.
    curBlockTime -= float(now - lastBlockTimeCheck) * timeMultiplier;
    lastBlockTimeCheck = now;
    bool blocked = curBlockTime > 0.0f;
    curBlockTime = std::max(curBlockTime, 0.0f);
    return blocked;
}

bool StateBridge::conditionsHold()
{
    // The built-in condition answers true, so with one added condition that
    // one decides, read from the bridge's first line.
    if (onlyAdded)
        return onlyAdded(*this);
    // The built-in condition alone does not count as a reason to fire.
    if (conditionDelegates.size() == 1)
        return false;
    for (auto& condition : conditionDelegates)
        if (!condition || !condition(*this))
            return false;
    return true;
}

bool StateBridge::proofLifeTime()
{
    // A maximum of zero means the bridge never expires by time.
    if (maxLifeTime == 0.0f)
        return false;
    double now = Time::GameTime();
    curLifeTime += float(now - lastLifeTimeCheck) * timeMultiplier;
    lastLifeTimeCheck = now;
    // Reaching the maximum exactly is not enough. On expiry the clock restarts, so a blocked
    // bridge must run its full life time again.
    if (curLifeTime > maxLifeTime)
    {
        curLifeTime = 0.0f;
        return true;
    }
    return false;
}

} // namespace qg
