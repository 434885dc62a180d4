#pragma once

#include "engine/scene/component.h"
#include "units/parts/action_state.h"

#include <functional>
#include <memory>

namespace qg
{

class MonoHolder;
class State;
class StateBridge;
class StateMachine;

// Base of every behaviour: a state machine whose states are named after the
// actions the unit publishes.
class UnitBehaviour : public Component
{
public:
    UnitBehaviour();
    UnitBehaviour(const UnitBehaviour& other);
    ~UnitBehaviour() override;

    // Caches the part table and makes a new machine bound to
    // onStateChangeHandler.
    virtual void AwakeUnit();
    virtual void StartUnit() {}
    // Tests the current state's transitions once.
    virtual void UpdateUnit();
    virtual void DrawGUIUnit() {}

    // Null before AwakeUnit.
    State* CurrentState() const;
    StateMachine* GetStateMachine() const { return stateMachine.get(); }

    std::unique_ptr<StateMachine> stateMachine;
    MonoHolder* monoHolder = nullptr;

protected:
    virtual void onStateChangeHandler(State& oldState) = 0;
    // Stores the action named by the current state; false when the name is
    // no action (such behaviours map their names themselves).
    bool publishCurrentState();
    void publish(ActionState action);
    // Appends a transition that fires when the condition (a call without
    // arguments) holds; returns it. A condition that holds no more than a
    // pointer is stored inside the bridge's call, which then needs no memory
    // of its own to be read through every frame.
    template <class Condition>
    std::shared_ptr<StateBridge> addBridge(const std::shared_ptr<State>& from,
                                           const std::shared_ptr<State>& to, Condition condition)
    {
        return addConditionBridge(from, to, [c = std::move(condition)](StateBridge&) { return c(); });
    }
    // The same with a condition of the bridge, a block time and a trigger,
    // which runs before the machine switches.
    std::shared_ptr<StateBridge> addConditionBridge(const std::shared_ptr<State>& from,
                                                    const std::shared_ptr<State>& to,
                                                    std::function<bool(StateBridge&)> condition,
                                                    float blockTime = 0.0f,
                                                    std::function<void(StateBridge&)> trigger = nullptr);
};

} // namespace qg
