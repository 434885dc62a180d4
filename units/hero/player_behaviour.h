#pragma once

#include "units/parts/unit_behaviour.h"

#include <functional>
#include <string>

namespace qg
{

class PlayerAnimationHandler;
class StateBridge;

// The hero's body machine: publishes Idle, Run, Attack, Hit, Dash, Cast or
// Dead from the combo machine's state and the hero's life.
class PlayerBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(PlayerBehaviour)

    void AwakeUnit() override;
    // Builds the machine and starts it in Idle.
    void StartUnit() override;

    // The name of the combo machine's current state; "stand" while no combo
    // machine answers.
    std::string ComboState() const;
    // Set by the hero's attacker to its combo machine's current state name.
    std::function<std::string()> comboState;

    bool ConditionForDeath(StateBridge& bridge);
    bool ConditionForHit(StateBridge& bridge);
    bool ConditionForAttack(StateBridge& bridge);
    bool ConditionForCast(StateBridge& bridge);
    bool ConditionForRun(StateBridge& bridge);
    bool ConditionForDash(StateBridge& bridge);
    bool ConditionForIdle(StateBridge& bridge);
    bool ConditionForIdleFromHit(StateBridge& bridge);

    void enterDeath();
    void enterHit();
    void enterAttack();
    void leaveAttack();
    void enterRun();
    void enterDash();
    void enterIdle();

    PlayerAnimationHandler* animationHandler = nullptr;

protected:
    void onStateChangeHandler(State& oldState) override;
};

} // namespace qg
