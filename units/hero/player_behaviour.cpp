/*
 * Runs the hero's overall state: idle, run, dash, attack, cast, hit and dead. It decides no
 * attacks itself but reads the name of the current combo state through a callback and follows it,
 * together with the life and moving parts. Conditions on the links choose the next state, and the
 * enter hooks then play clips, stop or start walking and report a death. The parts are looked up
 * through the holder on each use, and most hooks do nothing when one is absent.
 */
#include "units/hero/player_behaviour.h"

#include "core/context/scope.h"
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "engine/scene/game_object.h"
#include "units/attack/attacking_object.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/movement/animation_handler.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/services/level_flow.h"
#include "units/services/progression_services.h"

#include <memory>

namespace qg
{

void PlayerBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    animationHandler = GetGameObject()->GetComponentInChildren<PlayerAnimationHandler>();
}

// Without a callback the hero counts as standing, so attack, dash and cast are never entered while
// idle and run still work.
std::string PlayerBehaviour::ComboState() const
{
    return comboState ? comboState() : std::string("stand");
}

void PlayerBehaviour::StartUnit()
{
    UnitBehaviour::StartUnit();
    // The links and the first state below need the machine, so the awake step is made up for here
    // if it has not produced one yet.
    if (!stateMachine)
        AwakeUnit();
    auto state = [](const char* name) { return std::make_shared<State>(name); };
    auto idle = state("Idle");
    auto dead = state("Dead");
    auto attack = state("Attack");
    auto hit = state("Hit");
    auto run = state("Run");
    auto dash = state("Dash");
    auto cast = state("Cast");

    // The hooks are added before SetState at the end, so that they are in place when the first
    // state is set.
    idle->OnEnter.Add([this] { enterIdle(); });
    dead->OnEnter.Add([this] { enterDeath(); });
    attack->OnEnter.Add([this] { enterAttack(); });
    attack->OnLeave.Add([this] { leaveAttack(); });
    hit->OnEnter.Add([this] { enterHit(); });
    run->OnEnter.Add([this] { enterRun(); });
    dash->OnEnter.Add([this] { enterDash(); });

    using Condition = bool (PlayerBehaviour::*)(StateBridge&);
    struct Link
    {
        std::shared_ptr<State> from;
        std::shared_ptr<State> to;
        Condition condition;
    };
    // Dead has no link out, so it is final. Dash and Cast have none to Dead or Hit: health lost
    // during them shows only after the hero has moved on to another state.
    const Link links[] = {
        {idle, dead, &PlayerBehaviour::ConditionForDeath},
        {attack, dead, &PlayerBehaviour::ConditionForDeath},
        {hit, dead, &PlayerBehaviour::ConditionForDeath},
        {run, dead, &PlayerBehaviour::ConditionForDeath},
        {idle, dash, &PlayerBehaviour::ConditionForDash},
        {run, dash, &PlayerBehaviour::ConditionForDash},
        {idle, attack, &PlayerBehaviour::ConditionForAttack},
        {idle, hit, &PlayerBehaviour::ConditionForHit},
        {idle, run, &PlayerBehaviour::ConditionForRun},
        {dash, run, &PlayerBehaviour::ConditionForRun},
        {attack, idle, &PlayerBehaviour::ConditionForIdle},
        {attack, hit, &PlayerBehaviour::ConditionForHit},
        {run, idle, &PlayerBehaviour::ConditionForIdle},
        {run, hit, &PlayerBehaviour::ConditionForHit},
        {run, attack, &PlayerBehaviour::ConditionForAttack},
        {hit, idle, &PlayerBehaviour::ConditionForIdleFromHit},
        {dash, idle, &PlayerBehaviour::ConditionForIdle},
        {dash, attack, &PlayerBehaviour::ConditionForAttack},
        {idle, cast, &PlayerBehaviour::ConditionForCast},
        {cast, idle, &PlayerBehaviour::ConditionForIdle},
    };
    for (const Link& link : links)
    {
        auto bridge = std::make_shared<StateBridge>(link.from, link.to, false);
        bridge->AddCondition([this, c = link.condition](StateBridge& b) { return (this->*c)(b); });
        stateMachine->AddBridge(bridge);
    }
    // Comes after all links, so the machine starts with its full table.
    stateMachine->SetState(idle, true);
}

void PlayerBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

// Holds only while health is gone but the life part is not yet dead, so a hero who already counts
// as dead is not sent to die again.
bool PlayerBehaviour::ConditionForDeath(StateBridge&)
{
    Attackable* life = monoHolder ? monoHolder->attackable.Get() : nullptr;
    return life && !life->HasHealth() && !life->IsDead();
}

bool PlayerBehaviour::ConditionForHit(StateBridge&)
{
    Attackable* life = monoHolder ? monoHolder->attackable.Get() : nullptr;
    return life && life->IsHit();
}

// Any combo state other than "stand" and "dash" counts, so a new move added to the combo machine
// is covered without a change here.
bool PlayerBehaviour::ConditionForAttack(StateBridge&)
{
    std::string combo = ComboState();
    return combo != "stand" && combo != "dash";
}

bool PlayerBehaviour::ConditionForCast(StateBridge&)
{
    return ComboState() == "cast";
}

// The "stand" test keeps a running hero out of Run while a move is going on.
bool PlayerBehaviour::ConditionForRun(StateBridge&)
{
    MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr;
    return moving && moving->IsRunning() && ComboState() == "stand";
}

bool PlayerBehaviour::ConditionForDash(StateBridge&)
{
    return ComboState() == "dash";
}

// Needs all three: no move, no motion and no hit. A hero who accelerates but does not run yet
// meets neither this nor ConditionForRun, so he keeps his present state for that time. A missing
// moving part counts as still.
bool PlayerBehaviour::ConditionForIdle(StateBridge& bridge)
{
    MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr;
    bool still = !moving || (!moving->Accelerate() && !moving->IsRunning());
    return ComboState() == "stand" && still && !ConditionForHit(bridge);
}

// Looks at the hit alone, not at movement or the combo. A hero who is steering again therefore
// passes through Idle first and goes on to Run from there.
bool PlayerBehaviour::ConditionForIdleFromHit(StateBridge& bridge)
{
    return !ConditionForHit(bridge);
}

void PlayerBehaviour::enterIdle()
{
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        anim->CrossFade("stand", 0.2f);
}

void PlayerBehaviour::enterRun()
{
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        anim->CrossFade("run", 0.2f);
}

// Walks along the look direction as it stands; nothing here turns the hero, so it must be set
// before the dash is entered.
void PlayerBehaviour::enterDash()
{
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        anim->CrossFade("dash", 0.2f);
    if (MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr)
        moving->walkInLookDirection();
}

// Uses Play with no fade time, unlike the cross-fades of idle, run and dash.
void PlayerBehaviour::enterHit()
{
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        anim->Play("hit");
    if (MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr)
        moving->stopWalking();
}

// Starts no clip, because the combo machine plays the clip of each move when it changes state.
void PlayerBehaviour::enterAttack()
{
    if (MovingObject* moving = monoHolder ? monoHolder->movingObject.Get() : nullptr)
        moving->stopWalking();
    if (AttackingObject* attacker = monoHolder ? monoHolder->attackingObject.Get() : nullptr)
        attacker->stopAttack();
}

// Hangs on leaving the state and not on the end of a clip, so the trail is also ended when a hit
// or death cuts the attack short.
void PlayerBehaviour::leaveAttack()
{
    if (animationHandler)
        animationHandler->endTrailHandler();
}

// The life part is marked first, then the clip starts, and the level and the counters hear of it
// last. Without a holder none of this happens, not even the lost game. The two services are
// optional and independent of each other.
void PlayerBehaviour::enterDeath()
{
    if (!monoHolder)
        return;
    if (monoHolder->attackable)
        monoHolder->attackable->die(true);
    if (monoHolder->animatedObject)
        monoHolder->animatedObject->Play("death");
    if (auto endings = ScopeOf(*this).Find<LevelEndings>())
        endings->LostGame();
    if (auto counters = ScopeOf(*this).Find<AchievementCounters>())
        counters->Player_Died();
}

} // namespace qg
