/*
 * Runs a summoned object as a state machine. AwakeUnit builds the states and their hooks,
 * StartUnit wires the bridges and enters birth, and UpdateUnit takes the object away once its
 * death has played out. Collider and buffs are switched off at the start and come back as birth
 * gives way to idle. Death is not pushed from outside: the bridges to dead keep asking deathTest.
 */
#include "enemies/summons/spawned_object_behaviour.h"

#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "enemies/summons/spawned_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/spawnable.h"
#include "units/parts/standing_object.h"

namespace qg
{

void SpawnedObjectBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    spawnable = GetComponent<Spawnable>();
    owner = GetComponent<SpawnedObject>();
    birth = std::make_shared<State>("Birth");
    idle = std::make_shared<State>("Idle");
    dead = std::make_shared<State>("Dead");
    hit = std::make_shared<State>("Hit");
    // The hooks have to be attached before StartUnit sets the birth state, or its entry would play
    // neither clip nor sound.
    birth->OnEnter.Add([this] { enterBirth(); });
    birth->OnLeave.Add([this] { leaveBirth(); });
    idle->OnEnter.Add([this] { enterIdle(); });
    dead->OnEnter.Add([this] { enterDeath(); });
}

void SpawnedObjectBehaviour::addBridge(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                                       std::function<bool()> condition)
{
    auto bridge = std::make_shared<StateBridge>(from, to, false);
    // A bridge hands itself to its conditions; the tests used here need only what they captured,
    // so that argument is dropped.
    bridge->AddCondition([c = std::move(condition)](StateBridge&) { return c(); });
    stateMachine->AddBridge(bridge);
}

void SpawnedObjectBehaviour::StartUnit()
{
    UnitBehaviour::StartUnit();
    startTime = Time::GameTime();
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    // Without a "birth" clip the length is 0, and a timed bridge of 0 never fires.
    float birthLength = anim ? anim->GetLength("birth") : 0.0f;
    stateMachine->AddBridge(std::make_shared<StateBridge>(birth, idle, false, 0.0f, birthLength));
    // Of the states wired here only idle leads to dead, so a lifetime that runs out during birth
    // takes effect afterwards. With maxLifeTime 1 and a birth of 2 seconds, the object dies on
    // reaching idle.
    addBridge(idle, dead, [this] { return deathTest(); });
    switchCollider(false);
    if (BuffableObject* buffs = monoHolder->buffableObject.Get())
        buffs->SetEnabled(false);
    stateMachine->SetState(birth, true);
}

void SpawnedObjectBehaviour::AddHitState()
{
    // Without an Attackable no bridge is added and hit stays unreachable. The conditions keep this
    // raw pointer, so the Attackable has to live as long as the machine tests them.
    Attackable* life = monoHolder->attackable.Get();
    if (!life)
        return;
    addBridge(idle, hit, [life] { return life->IsHit(); });
    addBridge(hit, idle, [life] { return !life->IsHit(); });
    // A deadly blow can go straight to dead, without waiting for the hit reaction to finish and
    // lead back through idle.
    addBridge(hit, dead, [this] { return deathTest(); });
}

float SpawnedObjectBehaviour::Age() const
{
    if (spawnable)
        return spawnable->LifeTime();
    // startTime is a double, so the difference is taken in double and narrowed afterwards; a small
    // age stays exact even when the game clock is large.
    return float(Time::GameTime() - startTime);
}

bool SpawnedObjectBehaviour::deathTest() const
{
    // The life part's death is its life running out: nothing but a death
    // state would set its dead flag, and this test is what leads there.
    const Attackable* life = monoHolder->attackable.Get();
    if (canDie && life && (life->IsDead() || !life->HasHealth()))
        return true;
    // The lifetime counts whatever canDie says. With maxLifeTime 10 an age of exactly 10 still
    // lives and 10.1 does not; with -1 an age of 0 is already over the limit.
    return maxLifeTime != 0.0f && Age() > maxLifeTime;
}

void SpawnedObjectBehaviour::UpdateUnit()
{
    UnitBehaviour::UpdateUnit();
    InteractiveObject* io = monoHolder->interactiveObject.Get();
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    // Removal needs both the Dead action and a finished clip. Without an AnimatedObject the first
    // update that sees Dead removes the object; without an InteractiveObject there is no action to
    // read and nothing is removed here.
    if (!io || io->CurrentAction() != ActionState::Dead || (anim && anim->IsPlaying()))
        return;
    // A Spawnable handles the removal of its own object; only an object without one is destroyed
    // directly.
    if (spawnable)
        spawnable->Remove();
    else
        Destroy(GetGameObject());
}

void SpawnedObjectBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

void SpawnedObjectBehaviour::switchCollider(bool on)
{
    if (Collider* collider = GetComponent<Collider>())
        collider->SetEnabled(on);
}

void SpawnedObjectBehaviour::enterBirth()
{
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->Play("birth");
    if (owner)
        owner->Birth();
}

void SpawnedObjectBehaviour::leaveBirth()
{
    switchCollider(true);
}

void SpawnedObjectBehaviour::enterIdle()
{
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->CrossFade("stand", 0.15f);
    if (BuffableObject* buffs = monoHolder->buffableObject.Get())
        buffs->SetEnabled(true);
}

void SpawnedObjectBehaviour::enterDeath()
{
    // The collider goes off first, so the object no longer collides while its death clip plays.
    switchCollider(false);
    if (owner)
        owner->Death();
    AnimatedObject* anim = monoHolder->animatedObject.Get();
    if (anim)
        anim->Play("death");
    if (BuffableObject* buffs = monoHolder->buffableObject.Get())
        buffs->RemoveAllOperatingBuffs();
    if (anim)
        anim->UpdateUnit();
    if (StandingObject* body = monoHolder->standingObject.Get())
        body->die();
}

} // namespace qg
