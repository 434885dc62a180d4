/*
 * Turns button presses into the hero's moves through a state machine whose state names double as
 * clip names. A handler records a press as waiting, the machine's checks read it on a later
 * update, and the bridge that fires turns the hero and takes a target. Each state change then
 * resets the input flags, starts the clip and plays the sound. canChangeState ties this together:
 * entering a move clears it, and the hit moment or a started dash sets it again, which lets the
 * next move chain. The parts must be looked up before the machine is built, because clip lengths
 * are read only once.
 */
#include "units/hero/player_attacking_object.h"

#include "core/context/scope.h"
#include "core/records/player_stats.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/camera/camera_shaker.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/combo_counter.h"
#include "units/hero/player.h"
#include "units/hero/player_animated_object.h"
#include "units/hero/player_spells.h"
#include "units/movement/animation_handler.h"
#include "units/movement/control_manager.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

// The copy of a template has no machine until it starts.
PlayerAttackingObject::PlayerAttackingObject(const PlayerAttackingObject& other)
    : AttackingObject(other), dashCooldown(other.dashCooldown), dashAngleTolerance(other.dashAngleTolerance),
      dashAutoDistance(other.dashAutoDistance), minHoldForHeavy(other.minHoldForHeavy),
      minHoldForDash(other.minHoldForDash), dashComboAngleTolerance(other.dashComboAngleTolerance),
      dashComboAutoDistance(other.dashComboAutoDistance),
      faceToEnemyDistanceFactor(other.faceToEnemyDistanceFactor)
{
}

PlayerAttackingObject::PlayerAttackingObject() = default;
// Defined here because the header only forward-declares StateMachine, and the unique_ptr needs the
// full type to delete it.
PlayerAttackingObject::~PlayerAttackingObject() = default;

ControlManager* PlayerAttackingObject::input() const
{
    return controls ? controls : ScopeOf(*this).Find<ControlManager>().Get();
}

CameraShaker* PlayerAttackingObject::shaker() const
{
    return ScopeOf(*this).Find<CameraShaker>().Get();
}

void PlayerAttackingObject::StartUnit()
{
    AttackingObject::StartUnit();
    aniObj = GetGameObject()->GetComponent<PlayerAnimatedObject>();
    aniHandler = GetGameObject()->GetComponentInChildren<AnimationHandler>();
    comboCounter = GetGameObject()->GetComponent<ComboCounter>();
    // This callback and the button ones are kept by other objects, so they hold a Ref and test it
    // before use. The machine's own callbacks can capture plain this, as the machine belongs to
    // this object.
    if (aniHandler)
        aniHandler->curComboState = [self = Ref<PlayerAttackingObject>(this)]
        { return self ? self->CurComboStateName() : std::string(); };
    if (ControlManager* in = input())
    {
        // Wraps a handler member so that all four buttons share the same check that the hero still
        // exists.
        auto forward = [self = Ref<PlayerAttackingObject>(this)](void (PlayerAttackingObject::*handler)(bool))
        {
            return [self, handler](bool pressed)
            {
                if (PlayerAttackingObject* attacker = self.Get())
                    (attacker->*handler)(pressed);
            };
        };
        in->OnAction1Pressed = forward(&PlayerAttackingObject::action1PressedHandler);
        in->OnAction2Pressed = forward(&PlayerAttackingObject::action2PressedHandler);
        in->OnAction3Pressed = forward(&PlayerAttackingObject::action3PressedHandler);
        in->OnThrowButtonPressed = forward(&PlayerAttackingObject::throwButtonPressed);
    }
    // Comes last because it reads clip lengths and the dash speed through aniObj. Built earlier,
    // every move would get the fallback return time.
    buildMachine();
}

// Also catches negative values: a clip of length 0 less the 0.2 taken off by some callers gives
// -0.2, which becomes 0.6.
float PlayerAttackingObject::returnTime(float seconds) const
{
    return seconds > 0.0f ? seconds : missingClipReturnTime;
}

// Creates the states, works out how long each move lasts, then links them. The bridges keep the
// times computed here, so a later change of clip or clip speed is not picked up.
void PlayerAttackingObject::buildMachine()
{
    // The names are more than labels: onStateChangeHandler plays the clip of the same name,
    // playMoveSound looks the sound up by it, and PlayerBehaviour compares against "stand", "dash"
    // and "cast". Renaming a state means changing all of these.
    auto state = [](const char* name) { return std::make_shared<State>(name); };
    idle = state("stand");
    comboBasic1 = state("attack1");
    comboBasic2 = state("combo_1A");
    comboBasic3 = state("combo_2A");
    comboGroundSmash = state("comboGroundSmash");
    comboCircleAttack = state("combo_2B");
    comboUppercut = state("combo_2C");
    comboUppercut2 = state("combo_2C2");
    combo4Step2 = state("cast1loop");
    combo4Step3 = state("cast1cast");
    dash = state("dash");
    comboJumpAttack = state("dashcombo1");
    throwWeapon = state("throwWeapon");
    battleCry = state("rageMode");
    cast = state("cast");

    stateMachine = std::make_unique<StateMachine>(idle);
    stateMachine->StateChanged = [this](State&) { onStateChangeHandler(); };

    auto len = [this](const char* clip) { return aniObj ? aniObj->GetLength(clip) : 0.0f; };
    float dashSpeed = 0.0f;
    if (ClipState* dashClip = aniObj ? aniObj->GetAni("dash") : nullptr)
        dashSpeed = dashClip->Speed();
    // The dash ends 0.2 before its clip does, scaled by the clip's speed: a length of 0.8 at speed
    // 2 gives 0.6 / 2 = 0.3. A speed of 0 skips the division and takes the fallback time.
    float dashLife = returnTime(dashSpeed > 0.0f ? (len("dash") - 0.2f) / dashSpeed : 0.0f);
    LogMessage("total dash time: " + std::to_string(dashLife));

    using Check = bool (PlayerAttackingObject::*)() const;
    using Act = void (PlayerAttackingObject::*)();
    // Makes one bridge. Links that wait for a key pass a life of 0, while the returns to "stand"
    // pass the time after which they fire. All checks are added as conditions, and the two trigger
    // lists differ only in being added before or after the bridge joins the machine.
    auto link = [this](const std::shared_ptr<State>& from, const std::shared_ptr<State>& to, float block,
                       float life, std::initializer_list<Check> checks, std::initializer_list<Act> before,
                       std::initializer_list<Act> after = {})
    {
        auto bridge = std::make_shared<StateBridge>(from, to, true, block, life);
        for (Check check : checks)
            bridge->AddCondition([this, check](StateBridge&) { return (this->*check)(); });
        for (Act act : before)
            bridge->Triggers.Add([this, act](StateBridge&) { (this->*act)(); });
        stateMachine->AddBridge(bridge);
        // allowStateChange depends on this place: onStateChangeHandler clears canChangeState on
        // entering a move, so setting it has an effect only after the state has changed.
        for (Act act : after)
            bridge->Triggers.Add([this, act](StateBridge&) { (this->*act)(); });
        return bridge;
    };
    using P = PlayerAttackingObject;
    // The table of moves: each returns to "stand" by its life time unless a
    // chaining bridge fires first.
    link(idle, comboBasic1, 0.2f, 0.0f, {&P::checkAttackKey}, {&P::faceToEnemy});
    link(idle, comboGroundSmash, 0.2f, 0.0f, {&P::checkAttackKeyHold}, {&P::faceToEnemy});
    // The cooldown starts with the dash itself. canChangeState is set again at once, so a second
    // dash press can chain into "dashcombo1" without waiting for a hit moment.
    link(idle, dash, 0.1f, 0.0f, {&P::checkDashKey}, {&P::initDashCooldown, &P::faceToEnemyByDash},
         {&P::allowStateChange});
    // The basic chain: three attack presses run "attack1", "combo_1A" and "combo_2A". A dash press
    // in place of the second attack branches to "combo_2C", in place of the third to "combo_2B",
    // each only if its unlock check passes.
    link(comboBasic1, comboBasic2, 0.4f, 0.0f, {&P::checkAttackKey}, {&P::faceToEnemy});
    link(comboBasic1, comboUppercut, 0.4f, 0.0f, {&P::checkDashKey, &P::checkUnlockedUppercut},
         {&P::faceToEnemy});
    link(comboBasic1, idle, 0.6f, 0.6f, {}, {});
    link(comboBasic2, comboBasic3, 0.4f, 0.0f, {&P::checkAttackKey}, {&P::faceToEnemy});
    link(comboBasic2, comboCircleAttack, 0.4f, 0.0f, {&P::checkDashKey, &P::checkUnlockedRoundHit},
         {&P::faceToEnemy});
    link(comboBasic2, idle, 0.6f, 0.6f, {}, {});
    link(comboBasic3, idle, 0.6f, 0.6f, {}, {});
    float uppercut = returnTime(len("combo_2C") - 0.2f);
    link(comboUppercut, idle, uppercut, uppercut, {}, {});
    float circle = returnTime(len("combo_2B"));
    link(comboCircleAttack, idle, circle, circle, {}, {});
    float smash = returnTime(len("comboGroundSmash"));
    link(comboGroundSmash, idle, smash, smash, {}, {});
    link(dash, idle, 0.1f, dashLife, {}, {});
    link(dash, comboJumpAttack, 0.1f, 0.0f, {&P::checkDashKey, &P::checkUnlockedJumpAttack},
         {&P::faceToEnemyByDashCombo});
    float jump = returnTime(len("dashcombo1") - 0.2f);
    link(comboJumpAttack, idle, jump, jump, {}, {});
    // CheckCastKey does not look at canChangeState. The cast can start only from "stand", where it
    // has been set anyway.
    link(idle, cast, 0.1f, 0.0f, {&P::CheckCastKey, &P::CanCastSpell}, {&P::CastSpell});
    // The one return to "stand" with a condition: it also waits until castTime has run down. The
    // bridge is kept in a member so that it can be reached from outside.
    castToIdle = link(cast, idle, 0.6f, 0.6f, {&P::CastingEnded}, {});
    float rage = returnTime(len("rageMode"));
    link(battleCry, idle, rage, rage, {}, {&P::onEnterBattleCry});
}

const State* PlayerAttackingObject::CurComboState() const
{
    return stateMachine ? stateMachine->CurrentState().get() : nullptr;
}

// Returns a reference, so the fallback name is a static string that outlives the call.
const std::string& PlayerAttackingObject::CurComboStateName() const
{
    static const std::string stand = "stand";
    const State* current = CurComboState();
    return current ? current->Name() : stand;
}

// Runs after each change of state, including the return to "stand". The input flags and timestamp
// are reset first, so they are right even when a missing clip ends the method early.
void PlayerAttackingObject::onStateChangeHandler()
{
    const std::string& name = CurComboStateName();
    bool standing = name == "stand";
    canChangeState = standing;
    throwPressed = action1Up = action2Up = false;
    // Presses are dropped only when a move begins, so that the press which started it cannot also
    // start the next. On the return to "stand" a waiting press is kept and can start a new move
    // straight away.
    if (!standing)
        action1Pressed = action2Pressed = action3Pressed = false;
    timeStampAtAttack = 0.0f;
    // Bridge times follow the attack speed from here, so a changed multiplier takes effect at the
    // next state change and not in the middle of a move.
    for (const auto& bridge : stateMachine->Bridges())
        bridge->SetTimeMultiplier(attackSpeedMultiplier);
    if (aniHandler)
        aniHandler->blockHandler = false;
    // A move without a clip gets neither animation nor sound, yet the machine stays in it until
    // its return time is up. "cast" is let through even without a clip.
    if (!aniObj || (!aniObj->AniExists(name) && name != "cast"))
    {
        LogWarning("No animation for '" + name + "'");
        return;
    }
    // The spells' own clip names come with the spells; until then "cast" plays its own.
    aniObj->CrossFade(name, name == "comboGroundSmash" ? 0.1f : 0.15f);
    playMoveSound(name);
}

// The rage sound goes through the level's SoundManager, the others through the hero's own
// AudioHandler. States that are not in the table, such as "stand" and "cast", stay silent.
void PlayerAttackingObject::playMoveSound(const std::string& state)
{
    if (state == "rageMode")
    {
        if (auto sounds = ScopeOf(*this).Find<SoundManager>())
            sounds->PlayClip(SoundEffectClip::PLAYER_RAGE, 0.8f);
        return;
    }
    static const std::pair<const char*, SoundType> sounds[] = {
        {"attack1", SoundType::Player_StandardAttack},
        {"combo_1A", SoundType::Player_StandardAttack},
        {"combo_2A", SoundType::Player_StandardAttackGroundSlam},
        {"comboGroundSmash", SoundType::Player_HeavyAttack},
        {"combo_2B", SoundType::Player_CircleAttack},
        {"combo_2C", SoundType::Player_Uppercut},
        {"combo_2C2", SoundType::Player_Uppercut},
        {"dashcombo1", SoundType::Player_JumpAttack},
        {"dash", SoundType::Dash},
    };
    AudioHandler* audio = parts()->audioHandler.Get();
    if (!audio)
        return;
    for (const auto& [name, type] : sounds)
        if (state == name)
        {
            audio->Play(type, true);
            return;
        }
}

// The machine is updated before the timers, so a cast time that reaches 0 in this frame is seen by
// the bridge in the next one.
void PlayerAttackingObject::UpdateUnit()
{
    if (stateMachine)
        stateMachine->Update();
    if (curDashCooldown > 0.0f)
        curDashCooldown = std::max(0.0f, curDashCooldown - Time::DeltaTime() * attackSpeedMultiplier);
    if (castTime > 0.0f)
        castTime = std::max(0.0f, castTime - Time::DeltaTime());
}

// From this moment the move may chain. A press made earlier in the move has been waiting in its
// flag and can now pass checkAttackKey or checkDashKey. The time stays 0 from the state change
// until here.
void PlayerAttackingObject::attackTrigger()
{
    canChangeState = true;
    timeStampAtAttack = float(Time::GameTime());
    processMeleeAttack();
}

bool PlayerAttackingObject::heroIsHit() const
{
    return monoHolder && monoHolder->interactiveObject &&
           monoHolder->interactiveObject->CurrentAction() == ActionState::Hit;
}

// A missing camera, holder or moving part counts as not blocked.
bool PlayerAttackingObject::inputBlocked() const
{
    if (auto cam = ScopeOf(*this).Find<GameplayCam>(); cam && cam->IsInCutScene())
        return true;
    return monoHolder && monoHolder->movingObject && monoHolder->movingObject->IsPushed();
}

float PlayerAttackingObject::pressIdOf(int button) const
{
    ControlManager* in = input();
    return in ? float(in->ActionButtonPressId(button)) : 0.0f;
}

void PlayerAttackingObject::action1PressedHandler(bool pressed)
{
    if (takesPresses())
        recordPress(0, pressed);
}

void PlayerAttackingObject::action2PressedHandler(bool pressed)
{
    if (!takesPresses())
        return;
    // A second dash press during a dash is taken in spite of the cooldown.
    bool dashing =
        monoHolder->interactiveObject && monoHolder->interactiveObject->CurrentAction() == ActionState::Dash;
    // Releases are dropped here too, not only presses. The dash exception is needed because
    // starting the dash has just set the cooldown, which would otherwise swallow the press for
    // "dashcombo1".
    if (!dashing && curDashCooldown != 0.0f)
        return;
    recordPress(1, pressed);
}

void PlayerAttackingObject::action3PressedHandler(bool pressed)
{
    if (takesPresses())
        recordPress(2, pressed);
}

// Also guards the holder: action2PressedHandler uses monoHolder without a test of its own once
// this has passed.
bool PlayerAttackingObject::takesPresses() const
{
    return monoHolder && !inputBlocked() && !heroIsHit();
}

// Pressing attack and then dash before the machine reacts leaves only dash waiting. If a press was
// turned away, say during a hit, the stored number is still that of an older press, so its release
// does not match and is ignored.
void PlayerAttackingObject::recordPress(int button, bool pressed)
{
    bool* waiting[] = {&action1Pressed, &action2Pressed, &action3Pressed};
    bool* released[] = {&action1Up, &action2Up, &action3Up};
    float* pressIds[] = {&action1PressId, &action2PressId, &action3PressId};
    if (pressed)
    {
        // A press replaces whatever the other buttons left waiting.
        for (int i = 0; i < 3; ++i)
            *waiting[i] = i == button;
        *pressIds[button] = pressIdOf(button);
    }
    else if (*pressIds[button] == pressIdOf(button))
        *released[button] = true;
}

void PlayerAttackingObject::throwButtonPressed(bool)
{
    // The hero carries no throw weapon until pick-ups can give one.
}

// Compares press numbers so that a press refused by takesPresses cannot turn into a heavy attack
// by being held. It does not read action1Pressed, which is cleared when a move starts, so a button
// still held on the return to "stand" can pass.
bool PlayerAttackingObject::checkAttackKeyHold() const
{
    ControlManager* in = input();
    if (!in || action1PressId != float(in->ActionButtonPressId(0)) || heroIsHit())
        return false;
    return in->ActionButtonPressTime(0) >= minHoldForHeavy;
}

bool PlayerAttackingObject::CanCastSpell() const
{
    PlayerSpells* spells = GetGameObject()->GetComponent<PlayerSpells>();
    return spells && spells->CanCastSpell();
}

bool PlayerAttackingObject::checkUnlockedUppercut() const
{
    auto stats = ScopeOf(*this).Find<PlayerStats>();
    return stats && stats->comboJumpAttackLearned;
}

bool PlayerAttackingObject::checkUnlockedRoundHit() const
{
    auto stats = ScopeOf(*this).Find<PlayerStats>();
    return stats && stats->comboUppercutLearned;
}

bool PlayerAttackingObject::checkUnlockedJumpAttack() const
{
    auto stats = ScopeOf(*this).Find<PlayerStats>();
    return stats && stats->comboHeavyAttackLearned;
}

// Clearing comes first, so a move that finds nobody does not go on aiming at the target of the
// move before.
void PlayerAttackingObject::takeTarget(Attackable* found)
{
    ClearTarget();
    if (!found)
        return;
    InitNewTarget(found);
    faceTarget();
}

// Turns the hero to his walk direction first, then searches along the new look direction, so the
// player's steering picks the enemy. With no walk direction the present look stays. The reach goes
// a little past the attack range: a maxRange of 2 searches up to 2.2.
void PlayerAttackingObject::faceToEnemy()
{
    MovingObject* moving = monoHolder->movingObject.Get();
    Player* hero = monoHolder->player.Get();
    if (moving && hero && hero->CurrentWalkDir() != Vec3(0.0f))
        moving->SetLookDirection(hero->CurrentWalkDir());
    UnitManager* units = UnitManager::Of(*this);
    float yaw = YawOf(moving ? moving->LookDirection() : GetTransform()->Forward());
    takeTarget(
        units ? units->GetAttackableInDirection(GetGameObject(), yaw, faceToEnemyDistanceFactor * maxRange)
              : nullptr);
}

// Steers by the look direction, not the walk direction, and searches a section of a circle with
// its own angle and distance, independent of maxRange. The events are raised last, when the target
// and facing are settled.
void PlayerAttackingObject::faceToEnemyByDash()
{
    MovingObject* moving = monoHolder->movingObject.Get();
    Player* hero = monoHolder->player.Get();
    if (moving && hero && hero->CurrentLookDir() != Vec3(0.0f))
        moving->SetLookDirection(hero->CurrentLookDir());
    UnitManager* units = UnitManager::Of(*this);
    float yaw = YawOf(moving ? moving->LookDirection() : GetTransform()->Forward());
    takeTarget(units ? units->getNearestAttackableInSectionOfCircle(GetGameObject(), yaw, dashAngleTolerance,
                                                                    dashAutoDistance)
                     : nullptr);
    OnDash.Raise();
    OnMadeSomeAction();
}

// Follows the way the model faces and takes no new steering, so the jump attack carries on from
// the dash. Without a model the search uses a yaw of 0.
void PlayerAttackingObject::faceToEnemyByDashCombo()
{
    Transform* model = monoHolder->ModelTransform();
    float yaw = model ? YawOf(qg::Forward(model->LocalRotation())) : 0.0f;
    UnitManager* units = UnitManager::Of(*this);
    takeTarget(units ? units->getNearestAttackableInSectionOfCircle(
                           GetGameObject(), yaw, dashComboAngleTolerance, dashComboAutoDistance)
                     : nullptr);
}

// Called only on the way from "stand" to "dash"; chaining out of a dash does not start the
// cooldown again.
void PlayerAttackingObject::initDashCooldown()
{
    curDashCooldown = dashCooldown;
}

void PlayerAttackingObject::allowStateChange()
{
    canChangeState = true;
}

void PlayerAttackingObject::CastSpell()
{
    if (PlayerSpells* spells = GetGameObject()->GetComponent<PlayerSpells>())
    {
        // This time keeps the hero in "cast", since castToIdle needs it to reach 0. UpdateUnit
        // counts it down without the attack speed multiplier.
        castTime = spells->CastTimeLength();
        spells->Cast();
    }
    OnCast.Raise();
}

void PlayerAttackingObject::onEnterBattleCry()
{
    if (comboCounter)
        comboCounter->TriggerWrathrush();
    if (monoHolder->attackable)
        monoHolder->attackable->SetInvincible(true);
}

} // namespace qg
