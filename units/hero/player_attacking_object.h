#pragma once

#include "engine/core/event.h"
#include "units/attack/attacking_object.h"

#include <memory>
#include <string>

namespace qg
{

class AnimationHandler;
class CameraShaker;
class ComboCounter;
class ControlManager;
class PlayerAnimatedObject;
class State;
class StateBridge;
class StateMachine;

// The hero's attacker: takes the three action buttons, runs the combo
// machine whose states are the hero's moves (each named after its clip),
// turns the hero to an enemy when a move starts, and hands the hit moment of
// each move to its concrete kind.
class PlayerAttackingObject : public AttackingObject
{
public:
    using AttackEvent = Event<>;

    // A move whose clip is missing (or lasts 0) returns to "stand" after this.
    static constexpr float missingClipReturnTime = 0.6f;
    static constexpr float hitInDegrees = 120.0f;

    PlayerAttackingObject();
    PlayerAttackingObject(const PlayerAttackingObject& other);
    ~PlayerAttackingObject() override;

    // Takes the hero's parts and the action buttons, then builds the machine.
    void StartUnit() override;
    void UpdateUnit() override;
    // The hit moment of the current move.
    void attackTrigger() override;
    virtual void processMeleeAttack() = 0;
    virtual void processThrowAttack() = 0;

    const State* CurComboState() const;
    // "stand" before the machine is built.
    const std::string& CurComboStateName() const;
    StateMachine* ComboMachine() const { return stateMachine.get(); }

    void action1PressedHandler(bool pressed);
    void action2PressedHandler(bool pressed);
    void action3PressedHandler(bool pressed);
    void throwButtonPressed(bool pressed);

    void OnMadeSomeAttack() { MadeSomeAttack.Raise(); }
    void OnMadeSomeAction() { MadeSomeAction.Raise(); }

    AttackEvent OnAttack;
    AttackEvent OnHeavyAttack;
    AttackEvent OnDash;
    AttackEvent OnJumpAttack;
    AttackEvent OnCircleAttack;
    AttackEvent OnUppercut;
    AttackEvent OnStrike;
    AttackEvent OnCast;
    AttackEvent MadeSomeAttack;
    AttackEvent MadeSomeAction;

    float dashCooldown = 0.5f;
    float dashAngleTolerance = 120.0f;
    float dashAutoDistance = 2.0f;
    float minHoldForHeavy = 0.1f;
    float minHoldForDash = 0.2f;
    float dashComboAngleTolerance = 180.0f;
    float dashComboAutoDistance = 6.0f;
    float faceToEnemyDistanceFactor = 1.1f;
    bool canChangeState = true;

    // The input layer whose buttons it takes; the level's when not set.
    ControlManager* controls = nullptr;

    bool action1Pressed = false;
    bool action2Pressed = false;
    bool action3Pressed = false;
    bool throwPressed = false;
    bool action1Up = false;
    bool action2Up = false;
    bool action3Up = false;
    float action1PressId = 0.0f;
    float action2PressId = 0.0f;
    float action3PressId = 0.0f;
    float timeStampAtAttack = 0.0f;
    float curDashCooldown = 0.0f;
    float castTime = 0.0f;

protected:
    PlayerAnimatedObject* aniObj = nullptr;
    AnimationHandler* aniHandler = nullptr;
    ComboCounter* comboCounter = nullptr;
    CameraShaker* shaker() const;

private:
    void buildMachine();
    void onStateChangeHandler();
    void playMoveSound(const std::string& state);
    bool heroIsHit() const;
    bool inputBlocked() const;
    // Not in a cutscene, not pushed, not hit.
    bool takesPresses() const;
    // Button 0 to 2: a press waits alone with its press number; a release
    // counts only for the press it ends.
    void recordPress(int button, bool pressed);
    float pressIdOf(int button) const;
    ControlManager* input() const;
    // A clip's length; the fallback return time when it has none.
    float returnTime(float seconds) const;

    bool checkAttackKey() const { return canChangeState && action1Pressed; }
    bool checkAttackKeyHold() const;
    bool checkDashKey() const { return canChangeState && action2Pressed; }
    bool CheckCastKey() const { return action3Pressed; }
    bool CanCastSpell() const;
    bool CastingEnded() const { return castTime <= 0.0f; }
    bool checkUnlockedUppercut() const;
    bool checkUnlockedRoundHit() const;
    bool checkUnlockedJumpAttack() const;

    void faceToEnemy();
    void faceToEnemyByDash();
    void faceToEnemyByDashCombo();
    // Clears the target, takes the one found and turns the hero to it.
    void takeTarget(Attackable* found);
    void initDashCooldown();
    void allowStateChange();
    void CastSpell();
    void onEnterBattleCry();

    std::unique_ptr<StateMachine> stateMachine;

public:
    std::shared_ptr<State> idle;
    std::shared_ptr<State> comboBasic1;
    std::shared_ptr<State> comboBasic2;
    std::shared_ptr<State> comboBasic3;
    std::shared_ptr<State> comboGroundSmash;
    std::shared_ptr<State> comboCircleAttack;
    std::shared_ptr<State> comboUppercut;
    std::shared_ptr<State> comboUppercut2;
    std::shared_ptr<State> combo4Step2;
    std::shared_ptr<State> combo4Step3;
    std::shared_ptr<State> dash;
    std::shared_ptr<State> comboJumpAttack;
    std::shared_ptr<State> throwWeapon;
    std::shared_ptr<State> battleCry;
    std::shared_ptr<State> cast;
    std::shared_ptr<StateBridge> castToIdle;
};

} // namespace qg
