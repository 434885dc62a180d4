#pragma once

#include "core/state/state.h"
#include "core/state/state_bridge.h"

#include <functional>
#include <memory>
#include <vector>

namespace qg
{

// The general finite-state machine. It keeps alive the bridges added to it
// and the states they join. A copy is a new, empty machine.
class StateMachine
{
public:
    StateMachine() = default;
    // Starts in startState, activated, with no notification and no enter
    // event.
    explicit StateMachine(std::shared_ptr<State> startState);
    StateMachine(const StateMachine&) {}
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine();

    // Appends to the origin's list, combines the switch into the bridge's
    // triggers and appends to the machine's list.
    void AddBridge(std::shared_ptr<StateBridge> bridge);
    void SetStartState(std::shared_ptr<State> state);
    // Enters state at once: no OnLeave, no bridge triggers; StateChanged
    // only with useTrigger.
    void SetState(std::shared_ptr<State> state, bool useTrigger);
    // Proofs the current state's auto-proof bridges.
    void Update();
    std::shared_ptr<StateBridge> FindBridge(const State* from, const State* to) const;
    void RemoveBridge(const std::shared_ptr<StateBridge>& bridge);
    void RemoveAllBridges();

    const std::vector<std::shared_ptr<StateBridge>>& Bridges() const { return bridges; }
    const std::shared_ptr<State>& CurrentState() const { return currentState; }

    // Raised on every switch with the state that was left.
    std::function<void(State& oldState)> StateChanged;

private:
    // Makes state current and activates it; StateChanged gets changedWith
    // unless that is null; then the state's OnEnter.
    void enter(std::shared_ptr<State> state, State* changedWith);
    void switchOver(StateBridge& bridge);

    std::shared_ptr<State> currentState;
    std::vector<std::shared_ptr<StateBridge>> bridges;
    std::vector<HandlerId> switchHandlers; // parallel to bridges
};

} // namespace qg
