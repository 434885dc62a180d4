/*
 * Runs a unit's state machine and turns the active state's name into the unit's published action.
 * AwakeUnit comes first, since it makes the machine that addConditionBridge uses without a check.
 * UpdateUnit then has the current state test its way out, and the machine reports a switch to
 * onStateChangeHandler, from where a subclass can publish the new action.
 */
#include "units/parts/unit_behaviour.h"

#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"

namespace qg
{

UnitBehaviour::UnitBehaviour() = default;
// A copy makes its own machine when it wakes.
UnitBehaviour::UnitBehaviour(const UnitBehaviour& other) : Component(other) {}
// Defined here because the header only declares StateMachine, and unique_ptr needs the full type
// to delete it.
UnitBehaviour::~UnitBehaviour() = default;

void UnitBehaviour::AwakeUnit()
{
    monoHolder = MonoHolder::Of(*GetGameObject());
    stateMachine = std::make_unique<StateMachine>();
    // The machine belongs to this object, so the captured this lasts as long as the machine stays
    // here.
    stateMachine->StateChanged = [this](State& oldState) { onStateChangeHandler(oldState); };
}

void UnitBehaviour::UpdateUnit()
{
    if (!stateMachine)
        return;
    // Held: a transition replaces the current state during the proof.
    if (std::shared_ptr<State> state = stateMachine->CurrentState())
        state->proofStateChanges();
}

State* UnitBehaviour::CurrentState() const
{
    return stateMachine ? stateMachine->CurrentState().get() : nullptr;
}

bool UnitBehaviour::publishCurrentState()
{
    State* state = CurrentState();
    ActionState action;
    // The null test comes first, and action holds no value until the parse succeeds.
    if (!state || !TryParseActionState(state->Name(), action))
    {
        LogWarning("No action named " + (state ? state->Name() : std::string("(none)")));
        return false;
    }
    publish(action);
    return true;
}

std::shared_ptr<StateBridge> UnitBehaviour::addConditionBridge(const std::shared_ptr<State>& from,
                                                               const std::shared_ptr<State>& to,
                                                               std::function<bool(StateBridge&)> condition,
                                                               float blockTime,
                                                               std::function<void(StateBridge&)> trigger)
{
    auto bridge = std::make_shared<StateBridge>(from, to, false, blockTime);
    bridge->AddCondition(std::move(condition));
    // Triggers run before the switch the machine adds, so they come first.
    if (trigger)
        bridge->Triggers.Add(std::move(trigger));
    stateMachine->AddBridge(bridge);
    return bridge;
}

void UnitBehaviour::publish(ActionState action)
{
    // Without a part table or an action holder the action is dropped silently.
    if (monoHolder && monoHolder->interactiveObject)
        monoHolder->interactiveObject->currentAction = action;
}

} // namespace qg
