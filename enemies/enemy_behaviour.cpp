/*
 * Decides what an enemy does, as a state machine whose bridges test conditions and whose enter and
 * leave handlers steer the movement, attack, animation and follow parts. AwakeUnit builds the
 * states and bridges, StartUnit picks the first state, and UpdateUnit refreshes distanceToTarget
 * before the base update. Handlers work in pairs: what entering a state switches off, such as
 * following, leaving it switches on again. Death is the end of the graph built here, and its
 * handler passes control to the Enemy root as its last step.
 */
#include "enemies/enemy_behaviour.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "enemies/enemy.h"
#include "enemies/flight/fleeing_object.h"
#include "enemies/flight/panical_object.h"
#include "enemies/follow_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/player_spells.h"
#include "units/loot/drop_manager.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/script_parts.h"
#include "units/parts/sight_line.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"
#include "world/monsters/monster_template.h"

namespace qg
{

namespace
{
// No gameplay camera counts as no cutscene.
bool inCutscene(const Component& part)
{
    qg::GameplayCam* cam = ScopeOf(part).Find<qg::GameplayCam>().Get();
    return cam && cam->IsInCutScene();
}
} // namespace

void EnemyBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    panicalObj = GetComponent<PanicalObject>();
    fleeingObj = GetComponent<FleeingObject>();
    auto state = [](const char* name) { return std::make_shared<State>(name); };
    sleep = state("Sleep");
    idle = state("Idle");
    dead = state("Dead");
    cooldown = state("AttackCooldown");
    attack = state("Attack");
    hit = state("Hit");
    run = state("Run");
    panic = state("Panic");
    freeze = state("Freeze");

    sleep->OnEnter.Add([this] { enterSleep(); });
    sleep->OnLeave.Add([this] { leaveSleep(); });
    idle->OnEnter.Add([this] { enterIdle(); });
    dead->OnEnter.Add([this] { enterDeath(); });
    attack->OnEnter.Add([this] { enterAttack(); });
    attack->OnLeave.Add([this] { leaveAttack(); });
    hit->OnEnter.Add([this] { enterHit(); });
    hit->OnLeave.Add([this] { leaveHit(); });
    run->OnEnter.Add([this] { enterRun(); });
    run->OnLeave.Add([this] { leaveRun(); });
    // Panic shares the run handlers, so a panicking enemy accelerates, plays the run clip and has
    // following active.
    panic->OnEnter.Add([this] { enterRun(); });
    panic->OnLeave.Add([this] { leaveRun(); });
    cooldown->OnEnter.Add([this] { enterCooldown(); });
    freeze->OnEnter.Add([this] { enterFreeze(); });
    freeze->OnLeave.Add([this] { leaveFreeze(); });

    // This is read once and shapes the graph below, so changing isBoss later does not rewire the
    // run state.
    cooldownWhenReachingTarget = HasCooldownWhenReachingTarget();
    using E = EnemyBehaviour;
    addBridge<&E::ConditionForIdleFromSleep>(sleep, idle);
    addBridge<&E::ConditionForSleep>(idle, sleep);
    addBridge<&E::ConditionForSleep>(run, sleep);
    // Sleep is included, so an enemy that loses its health while asleep still dies. Panic and
    // freeze get their own death bridges further down.
    for (const auto& from : {sleep, idle, cooldown, attack, hit, run})
        addBridge<&E::ConditionForDeath>(from, dead);
    // Sleep and freeze have no bridge to hit, so a blow does not interrupt either of them.
    for (const auto& from : {idle, cooldown, run, attack})
        addBridge<&E::ConditionForHit>(from, hit);
    addBridge<&E::ConditionForAttack>(idle, attack);
    addBridge<&E::ConditionForAttack>(cooldown, attack);
    addBridge<&E::ConditionForCooldown>(idle, cooldown);
    // Ordinary enemies stop in cooldown when they reach the target and strike from there. A boss
    // goes from run straight into attack.
    if (cooldownWhenReachingTarget)
        addBridge<&E::ConditionForCooldownFromRun>(run, cooldown, 0.0f,
                                                   [this](StateBridge& b) { enterCooldownFromRun(b); });
    else
        addBridge<&E::ConditionForAttack>(run, attack);
    addBridge<&E::ConditionForCooldown>(attack, cooldown);
    addBridge<&E::ConditionForRun>(idle, run);
    addBridge<&E::ConditionForRun>(cooldown, run, 0.35f);
    addBridge<&E::ConditionForRunFromAttack>(attack, run, 0.0f,
                                             [this](StateBridge& b) { enterRunFromAttack(b); });
    addBridge<&E::ConditionForIdleFromHit>(hit, idle);
    addBridge<&E::ConditionForIdle>(attack, idle);
    addBridge<&E::ConditionForIdle>(run, idle);
    for (const auto& from : {idle, run, cooldown, attack})
        addBridge<&E::ConditionForPanic>(from, panic);
    addBridge<&E::ConditionForIdleFromPanic>(panic, idle);
    addBridge<&E::ConditionForHit>(panic, hit);
    addBridge<&E::ConditionForDeath>(panic, dead);
    // Sleep is left out, so a sleeping enemy must wake before frost can put it into the freeze
    // state.
    for (const auto& from : {idle, run, attack, hit, cooldown, panic})
        addBridge<&E::ConditionForFreeze>(from, freeze);
    addBridge<&E::ConditionForIdleFromFreeze>(freeze, idle);
    // Only this way into death marks the enemy as having died frozen, which enterDeath uses to
    // choose between shattering and the normal death.
    addBridge<&E::ConditionForDeath>(freeze, dead, 0.0f,
                                     [this](StateBridge& b) { StateChangeFromFreezeToDeath(b); });
}

std::shared_ptr<StateBridge> EnemyBehaviour::addTimedBridge(const std::shared_ptr<State>& from,
                                                            const std::shared_ptr<State>& to, float lifeTime)
{
    auto bridge = std::make_shared<StateBridge>(from, to, false, 0.0f, lifeTime);
    stateMachine->AddBridge(bridge);
    return bridge;
}

void EnemyBehaviour::removeBridge(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to)
{
    // A pair of states without a bridge is left as it is.
    if (auto bridge = stateMachine->FindBridge(from.get(), to.get()))
        stateMachine->RemoveBridge(bridge);
}

void EnemyBehaviour::StartUnit()
{
    stateMachine->SetState(startWithIdleInsteadOfSleep ? idle : sleep, true);
}

void EnemyBehaviour::UpdateUnit()
{
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    MonoHolder* target = attacker ? attacker->Target() : nullptr;
    // The gap runs between the edges of the two bodies: centres 5 apart with radii 1 and 0.5 give
    // 3.5, and overlapping bodies give a negative value. Without a target the last distance stays
    // in place, so conditions must check the target or attacker themselves.
    if (target && target->trans)
    {
        float targetRadius = target->standingObject ? target->standingObject->GridRadius() : 0.0f;
        float ownRadius = monoHolder->standingObject ? monoHolder->standingObject->GridRadius() : 0.0f;
        distanceToTarget = centreDistanceToTarget() - targetRadius - ownRadius;
    }
    // Runs last so that the conditions compare ranges with this frame's distance.
    UnitBehaviour::UpdateUnit();
}

void EnemyBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

FollowBehaviour* EnemyBehaviour::follow() const
{
    // The table stores a more general type, so the cast gives null for any other kind of follow
    // part and callers must check.
    return monoHolder ? dynamic_cast<FollowBehaviour*>(monoHolder->followBehaviour.Get()) : nullptr;
}

Enemy* EnemyBehaviour::root() const
{
    return monoHolder ? dynamic_cast<Enemy*>(monoHolder->enemy.Get()) : nullptr;
}

float EnemyBehaviour::centreDistanceToTarget() const
{
    AttackingObject* attacker = monoHolder ? monoHolder->attackingObject.Get() : nullptr;
    MonoHolder* target = attacker ? attacker->Target() : nullptr;
    // A negative result stands for no target. The sleep conditions test for d >= 0, so an enemy
    // without a target neither wakes nor falls asleep by distance.
    if (!target || !target->trans)
        return -1.0f;
    // Both positions are local, so the result is a true distance only while the enemy and the
    // target share the same parent space.
    return glm::length(GetTransform()->LocalPosition() - target->trans->LocalPosition());
}

void EnemyBehaviour::stopFollowing()
{
    if (FollowBehaviour* f = follow())
    {
        f->stopAllMovement();
        f->SetFollowActive(false);
    }
}

void EnemyBehaviour::resumeFollowing()
{
    if (FollowBehaviour* f = follow())
        f->SetFollowActive(true);
}

void EnemyBehaviour::setAccelerate(bool value)
{
    if (MovingObject* moving = monoHolder->movingObject.Get())
        moving->SetAccelerate(value);
}

bool EnemyBehaviour::isFrozenNow() const
{
    // A unit without a buff part counts as not frozen. The bridges into and out of freeze test
    // this same value in opposite senses, so they cannot both hold at once.
    return monoHolder->buffableObject && monoHolder->buffableObject->HasBuffType(BuffType::Frost);
}

// Conditions.

bool EnemyBehaviour::ConditionForIdleFromSleep(StateBridge&)
{
    // This uses the distance between centres, not distanceToTarget. With maxDetectRange 10, a hero
    // at 9.9 wakes the enemy and one at 10.1 lets it sleep, while exactly 10 changes nothing.
    float d = centreDistanceToTarget();
    return d >= 0.0f && d < maxDetectRange;
}

bool EnemyBehaviour::ConditionForSleep(StateBridge&)
{
    // A cutscene sends the enemy to sleep even when the hero is close, though only if it has a
    // target.
    float d = centreDistanceToTarget();
    return d >= 0.0f && (d > maxDetectRange || inCutscene(*this));
}

bool EnemyBehaviour::ConditionForDeath(StateBridge&)
{
    Attackable* life = monoHolder->attackable.Get();
    // The IsDead test keeps the condition from holding again once the Attackable has been marked
    // dead.
    return life && !life->HasHealth() && !life->IsDead();
}

bool EnemyBehaviour::ConditionForHit(StateBridge&)
{
    Attackable* life = monoHolder->attackable.Get();
    return life && life->IsHit();
}

bool EnemyBehaviour::ConditionForAttack(StateBridge&)
{
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    MonoHolder* target = attacker ? attacker->Target() : nullptr;
    // The attack range is open at its end: with maxRange 3, a distance of 2.8 allows an attack and
    // 3.2 allows ConditionForRun, while exactly 3 satisfies neither.
    return target && target->attackable && target->attackable->IsAlive() &&
           distanceToTarget < attacker->maxRange && attacker->CanAttack();
}

bool EnemyBehaviour::ConditionForCooldown(StateBridge& bridge)
{
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    // An attack in progress blocks this, so the bridge from attack waits until the strike is over.
    // A hit blocks it too, leaving the hit bridge to act.
    return attacker && !attacker->IsAttacking() && !ConditionForHit(bridge) && attacker->IsAttackOnCooldown();
}

bool EnemyBehaviour::ConditionForCooldownFromRun(StateBridge&)
{
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    // This compares with minRange where the attack condition uses maxRange, so the enemy runs on
    // until it is closer than minRange before it halts.
    return attacker && distanceToTarget < attacker->minRange;
}

bool EnemyBehaviour::ConditionForRun(StateBridge& bridge)
{
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    FollowBehaviour* f = follow();
    // The line of sight is cast only when the cheaper checks leave it to decide.
    return attacker && f && distanceToTarget > attacker->maxRange &&
           SeesAlong(attacker->SightLineToTarget(), f->IsRunning() && !ConditionForHit(bridge));
}

bool EnemyBehaviour::ConditionForRunFromAttack(StateBridge&)
{
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    // An attack that cannot be cancelled holds the enemy in place even after the target has left
    // its range; cooldown or idle then takes over when it ends.
    return attacker && distanceToTarget > attacker->maxRange && attacker->canCancelAttack;
}

bool EnemyBehaviour::ConditionForIdleFromHit(StateBridge& bridge)
{
    return !ConditionForHit(bridge);
}

bool EnemyBehaviour::ConditionForPanic(StateBridge&)
{
    // Either part alone can cause panic, and an enemy with neither does not enter that state.
    PanicalObject* panical = panicalObj.Get();
    FleeingObject* fleeing = fleeingObj.Get();
    return (panical && panical->IsRunningAway()) || (fleeing && fleeing->IsRunningAway());
}

bool EnemyBehaviour::ConditionForIdleFromPanic(StateBridge&)
{
    PanicalObject* panical = panicalObj.Get();
    FleeingObject* fleeing = fleeingObj.Get();
    return (panical && !panical->IsRunningAway()) || (fleeing && !fleeing->IsRunningAway());
}

bool EnemyBehaviour::ConditionForIdle(StateBridge& bridge)
{
    MovingObject* moving = monoHolder->movingObject.Get();
    AttackingObject* attacker = monoHolder->attackingObject.Get();
    FollowBehaviour* f = follow();
    // The enemy is still only if it neither accelerates nor runs. A unit without a MovingObject
    // counts as still.
    bool still = !moving || (!moving->Accelerate() && !moving->IsRunning());
    // A pending attack cooldown keeps idle away so that the cooldown state can take the enemy
    // instead.
    return still && !ConditionForHit(bridge) && !(attacker && attacker->IsAttackOnCooldown()) &&
           !(f && f->IsRunning());
}

bool EnemyBehaviour::ConditionForFreeze(StateBridge&)
{
    return isFrozenNow();
}

bool EnemyBehaviour::ConditionForIdleFromFreeze(StateBridge&)
{
    return !isFrozenNow();
}

// Handlers.

void EnemyBehaviour::enterSleep()
{
    GameObject* self = GetGameObject();
    // The root must stay enabled: its Update calls this behaviour's UpdateUnit directly, so the
    // machine goes on testing for the hero although this component is disabled too. Switching the
    // root off would leave the enemy asleep for good.
    for (const auto& part : self->Components())
        if (part.get() != monoHolder->enemy.Get())
            part->SetEnabled(false);
}

void EnemyBehaviour::leaveSleep()
{
    // The game's parts and the collider wake; the engine's own parts that
    // falling asleep switched off stay off.
    GameObject* self = GetGameObject();
    for (const auto& part : self->Components())
        if (IsScriptPart(*part))
            part->SetEnabled(true);
    if (Collider* collider = self->GetComponent<Collider>())
        collider->SetEnabled(true);
    // The follow part is called only after it has been enabled again above.
    if (FollowBehaviour* f = follow())
        f->actStartPoint();
}

void EnemyBehaviour::enterIdle()
{
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->CrossFade("stand", AnimatedObject::stdCrossfadeDuration);
    setAccelerate(false);
}

void EnemyBehaviour::enterAttack()
{
    if (MovingObject* moving = monoHolder->movingObject.Get())
        moving->stopWalking();
    if (AttackingObject* attacker = monoHolder->attackingObject.Get())
    {
        // The old attack is stopped before the new attack state begins; the other way round would
        // stop the one just started.
        attacker->stopAttack();
        attacker->EnterAttackState();
    }
    stopFollowing();
}

void EnemyBehaviour::leaveAttack()
{
    // Following comes back on whichever state comes next. On the way to hit or freeze, that
    // state's own enter handler turns it off.
    resumeFollowing();
    if (AttackingObject* attacker = monoHolder->attackingObject.Get())
        attacker->LeaveAttackState();
}

void EnemyBehaviour::enterHit()
{
    stopFollowing();
}

void EnemyBehaviour::leaveHit()
{
    resumeFollowing();
}

void EnemyBehaviour::enterFreeze()
{
    // Walking, attacking and following are each stopped here because the root skips those parts'
    // updates while the action is Freeze.
    if (MovingObject* moving = monoHolder->movingObject.Get())
        moving->stopWalking();
    if (AttackingObject* attacker = monoHolder->attackingObject.Get())
        attacker->stopAttack();
    stopFollowing();
    // The clip holds its pose for as long as the frost lasts. Leaving for idle goes through
    // enterIdle, which fades to the stand clip.
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->Pause();
}

void EnemyBehaviour::leaveFreeze()
{
    resumeFollowing();
}

void EnemyBehaviour::enterRun()
{
    setAccelerate(true);
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->CrossFade("run", AnimatedObject::stdCrossfadeDuration);
    // Needed besides the leave handlers because a run may also start from states that did not
    // touch following.
    resumeFollowing();
}

void EnemyBehaviour::leaveRun()
{
    setAccelerate(false);
}

void EnemyBehaviour::enterRunFromAttack(StateBridge&)
{
    // Leaving an attack early for a run needs this cancel; leaveAttack by itself only calls
    // LeaveAttackState.
    if (AttackingObject* attacker = monoHolder->attackingObject.Get())
        attacker->cancelAttack();
}

void EnemyBehaviour::enterCooldown()
{
    // Acceleration needs no reset here, since coming from run it has been switched off by
    // leaveRun.
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->CrossFade("stand", AnimatedObject::stdCrossfadeDuration);
}

bool EnemyBehaviour::HasCooldownWhenReachingTarget() const
{
    Enemy* r = root();
    // Without an Enemy root in the table the answer is false, so the enemy is wired like a boss,
    // from run directly to attack.
    return r && !r->isBoss;
}

void EnemyBehaviour::enterCooldownFromRun(StateBridge&)
{
    // Arriving puts the attacker on cooldown, so the enemy pauses in front of its target before
    // the first strike.
    if (AttackingObject* attacker = monoHolder->attackingObject.Get())
        attacker->SetCooldown(COOLDOWN_WHEN_REACHING_TARGET);
}

void EnemyBehaviour::StateChangeFromFreezeToDeath(StateBridge&)
{
    // Nothing in this class sets the flag back, which fits a death state that has no way out.
    hasDiedFrozen = true;
}

void EnemyBehaviour::PlayCastingSound()
{
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Spell, GetTransform()->Position());
}

void EnemyBehaviour::enterDeath()
{
    Enemy* r = root();
    GameObject* self = GetGameObject();
    // Loot comes first, while the table still holds itemContainer: the strip in Enemy::EnterDeath
    // clears that entry. It also comes before the shatter branch, so frozen enemies drop their
    // items too.
    if (r && r->isDroppingObjects)
        if (DropManager* drops = ScopeOf(*this).Get<DropManager>())
            drops->DropAt(monoHolder->itemContainer.Get(), GetTransform()->Position());
    Attackable* life = monoHolder->attackable.Get();
    // A frozen enemy shatters instead of dying.
    if (StandingObject* body = monoHolder->standingObject.Get(); body && hasDiedFrozen && !(r && r->isBoss))
    {
        PlayerSpells::BurstingIce(*body);
        // Returning here skips the death clip, the Attackable's die call and Enemy::EnterDeath, so
        // the root's isDead flag is not set on this path. Work meant for both kinds of death has
        // to stand above this branch.
        return;
    }
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->Play("death");
    if (StandingObject* body = monoHolder->standingObject.Get())
        body->die();
    // The collider is removed by default; an enemy with a root decides by its
    // removeColliderOnDeath flag.
    if (life)
        life->die(r ? r->removeColliderOnDeath : true);
    // The animation gets one more update by hand so that the death clip takes hold, because the
    // strip below destroys this part and the root then updates only movement.
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->UpdateUnit();
    std::shared_ptr<MonsterTemplate> monster;
    if (UnitManager* units = UnitManager::Of(*this))
        monster = units->removeFromSpawningObjects(self);
    if (PanicalObject* panical = panicalObj.Get())
        panical->die();
    // Only a revivable enemy that came with a template is remembered, so one the unit manager
    // returned nothing for cannot be brought back through this list.
    if (monster && r && r->isRevivable)
        if (UnitManager* units = UnitManager::Of(*this))
            units->Revivables().push_back(monster);
    // This must stay last. With removeScriptsOnDead set it marks this behaviour for destruction
    // and empties the table entries that the steps above read.
    if (r)
        r->EnterDeath();
}

} // namespace qg
