/*
 * Keeps one current state and moves it along bridges as they fire. Adding a bridge hooks the
 * machine's switch into that bridge's Triggers; Update has the current state proof its bridges,
 * and a firing bridge comes back through switchOver into enter. The bridge list and the handler id
 * list share their indices, so both must grow and shrink together.
 */
#include "core/state/state_machine.h"

#include <algorithm>

namespace qg
{

StateMachine::StateMachine(std::shared_ptr<State> startState) : currentState(std::move(startState))
{
    if (currentState)
        currentState->Activate();
}

StateMachine::~StateMachine()
{
    // Bridges that outlive the machine must not call back into it.
    for (size_t i = 0; i < bridges.size(); ++i)
        bridges[i]->Triggers.Remove(switchHandlers[i]);
}

void StateMachine::AddBridge(std::shared_ptr<StateBridge> bridge)
{
    if (!bridge)
        return;
    if (bridge->Origin())
        bridge->Origin()->addBridge(bridge.get());
    switchHandlers.push_back(bridge->Triggers.Add([this](StateBridge& fired) { switchOver(fired); }));
    bridges.push_back(std::move(bridge));
}

void StateMachine::switchOver(StateBridge& bridge)
{
    // Hold the state left: a handler may drop the bridge.
    std::shared_ptr<State> origin = bridge.Origin();
    enter(bridge.Target(), origin.get());
}

// The state is current and activated before anyone is told, so a handler that asks for
// CurrentState gets the new one. A null state changes nothing.
void StateMachine::enter(std::shared_ptr<State> state, State* changedWith)
{
    if (!state)
        return;
    currentState = state;
    state->Activate();
    if (changedWith && StateChanged)
        StateChanged(*changedWith);
    state->OnEnter.Raise();
}

void StateMachine::SetStartState(std::shared_ptr<State> state)
{
    // Taken before the move below empties the pointer.
    State* self = state.get();
    enter(std::move(state), self);
}

void StateMachine::SetState(std::shared_ptr<State> state, bool useTrigger)
{
    State* self = useTrigger ? state.get() : nullptr;
    enter(std::move(state), self);
}

void StateMachine::Update()
{
    // A trigger may replace the current state; hold this one for the proof.
    if (std::shared_ptr<State> state = currentState)
        state->proofStateChanges(true);
}

std::shared_ptr<StateBridge> StateMachine::FindBridge(const State* from, const State* to) const
{
    for (auto& bridge : bridges)
        if (bridge->Origin().get() == from && bridge->Target().get() == to)
            return bridge;
    return nullptr;
}

void StateMachine::RemoveBridge(const std::shared_ptr<StateBridge>& bridge)
{
    if (!bridge)
        return;
    // The argument may refer to the very list element erased below; this copy keeps the bridge
    // alive until the end.
    std::shared_ptr<StateBridge> keep = bridge;
    if (keep->Origin())
        keep->Origin()->RemoveBridge(keep.get());
    for (size_t i = 0; i < bridges.size(); ++i)
        if (bridges[i] == keep)
        {
            keep->Triggers.Remove(switchHandlers[i]);
            bridges.erase(bridges.begin() + long(i));
            switchHandlers.erase(switchHandlers.begin() + long(i));
            break;
        }
}

void StateMachine::RemoveAllBridges()
{
    // RemoveBridge erases from bridges, so the loop walks a copy.
    auto copy = bridges;
    for (auto& bridge : copy)
        RemoveBridge(bridge);
}

} // namespace qg
