/*
 * Keeps the bridges leaving a state and tests them in the order they were added. Activate restarts
 * their clocks, and each proof then lets at most one bridge fire.
 */
#include "core/state/state.h"

#include "core/state/state_bridge.h"
#include "engine/core/time.h"

#include <algorithm>

namespace qg
{

State::State(std::string name) : name(std::move(name)) {}

void State::addBridge(StateBridge* bridge)
{
    if (bridge)
        bridges.push_back(bridge);
}

void State::RemoveBridge(StateBridge* bridge)
{
    auto it = std::find(bridges.begin(), bridges.end(), bridge);
    if (it != bridges.end())
        bridges.erase(it);
}

void State::RemoveBridges()
{
    bridges.clear();
}

void State::Activate()
{
    creationTime = Time::GameTime();
    for (StateBridge* bridge : bridges)
        bridge->Activate();
}

void State::proofStateChanges(bool autoProofOnly)
{
    for (size_t i = 0; i < bridges.size(); ++i)
    {
        StateBridge* bridge = bridges[i];
        if (autoProofOnly && !bridge->Autoproof())
            continue;
        // All three tests run every time: each moves its own counter.
        bool blocked = bridge->IsBlocked();
        bool condition = bridge->conditionsHold();
        bool expired = bridge->proofLifeTime();
        if ((expired || condition) && !blocked)
        {
            // Leave handlers run before the bridge's own trigger. The return follows at once, so
            // the loop does not touch the list again after handlers that may have changed it.
            OnLeave.Raise();
            bridge->Triggers.Raise(*bridge);
            return;
        }
    }
}

} // namespace qg
