/*
 * Adds to the enemy state machine a greeting before the fight and, for bosses that summon, a
 * summon phase that alternates with fighting. The bridge conditions read the fight state, the
 * timer and the greeting flag, which the enter and leave handlers and the update write. The
 * greeting ends when the camera reports its cutscene finished, or at once if there is none to
 * play. Subclasses also find helpers here for swapping melee and ranged values, killing minions
 * and throwing the drop.
 */
#include "enemies/bosses/boss_fight_behaviour.h"

#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object_melee_range.h"
#include "units/camera/cutscene.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/loot/dropping_object.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

namespace
{
constexpr float DROP_AT_DEATH_CLIP = 0.15f; // the drop comes when "death" is 85 % through
constexpr float DROP_THROW_TIME = 0.4f;
} // namespace

void BossFightBehaviour::AwakeUnit()
{
    EnemyBehaviour::AwakeUnit();
    mobSpawner = GetComponent<MobSpawner>();
    // If there is no hero yet, both references stay empty, and while they do ConditionForHello
    // fails and the boss sleeps on.
    if (UnitManager* units = UnitManager::Of(*this))
        if (Player* hero = units->Hero())
        {
            playerObject.Reset(hero->GetGameObject());
            playerAttackable = hero->GetComponent<Attackable>();
        }
    hello = std::make_shared<State>("Hello");
    // Made even for a boss that does not summon; it then gets no handlers and no bridges here.
    summon = std::make_shared<State>("Summon");
    hello->OnEnter.Add([this] { enterHello(); });
    if (Summons())
    {
        summon->OnEnter.Add([this] { enterSummoning(); });
        summon->OnLeave.Add([this] { leaveSummoning(); });
    }

    // A boss never wakes by distance and never falls asleep again.
    removeBridge(sleep, idle);
    removeBridge(idle, sleep);
    removeBridge(run, sleep);
    using B = BossFightBehaviour;
    // Wraps a member function as the bridge's added condition. The lambda holds a bare this, so
    // the bridge must not be proofed after the boss is gone.
    auto add = [this](const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                      bool (B::*condition)(StateBridge&))
    {
        auto bridge = std::make_shared<StateBridge>(from, to, false, 0.0f);
        bridge->AddCondition([this, condition](StateBridge& b) { return (this->*condition)(b); });
        stateMachine->AddBridge(bridge);
    };
    add(sleep, hello, &B::ConditionForHello);
    add(hello, idle, &B::ConditionForIdleFromHello);
    if (Summons())
    {
        // The summon state needs its own way to dead, or a boss killed while summoning could not
        // get there from this state.
        addBridge<&EnemyBehaviour::ConditionForDeath>(summon, dead);
        // The phase starts from cooldown or run; no bridge is added from the attack, so a blow
        // under way is not cut off for it.
        add(cooldown, summon, &B::ConditionForSummon);
        add(run, summon, &B::ConditionForSummon);
        add(summon, idle, &B::ConditionForIdleFromSummon);
        if (SummonsFromIdle())
            add(idle, summon, &B::ConditionForSummon);
    }
}

void BossFightBehaviour::StartUnit()
{
    EnemyBehaviour::StartUnit();
    if (!Summons())
        return;
    if (MobSpawner* spawner = mobSpawner.Get())
    {
        // Clearing first leaves the boss's handler as the only one, and a repeated start does not
        // add it twice.
        spawner->OnMobSpawned.Clear();
        spawner->OnMobSpawned.Add([this](GameObject* mob) { MobSpawnedHandler(mob); });
    }
    if (AnimatedObject* animation = monoHolder->animatedObject.Get())
        if (ClipState* clip = animation->GetAni("summoning"))
            clip->SetWrapMode(WrapMode::Loop);
}

void BossFightBehaviour::UpdateUnit()
{
    EnemyBehaviour::UpdateUnit();
    // Stands before the early return, so a boss killed before its first attack still gets its
    // death sequence.
    checkDeathSequenceComplete();
    if (curFightState == FightState::None)
        return;
    curTimer += Time::DeltaTime();
    fightUpdate();
}

void BossFightBehaviour::enterAttack()
{
    EnemyBehaviour::enterAttack();
    // The first attack starts the fight and with it the timer. Later attacks must not touch the
    // state.
    if (curFightState == FightState::None)
        curFightState = FightState::Fight;
}

void BossFightBehaviour::OnDestroy()
{
    stopListening();
}

// The camera's handler holds a bare this, so it has to come off before the boss goes; both
// OnDestroy and leaveHello come through here. A second call finds listenedRig empty and removes
// nothing.
void BossFightBehaviour::stopListening()
{
    if (qg::GameplayCam* cam = listenedRig.Get())
        cam->FinishedCutscene.Remove(cutsceneHandler);
    listenedRig.Reset();
    greeting.Reset();
}

// The two states added here are published as existing actions: the greeting counts as Sleep, the
// summon phase as Idle.
void BossFightBehaviour::onStateChangeHandler(State&)
{
    State* current = CurrentState();
    if (current == hello.get())
        publish(ActionState::Sleep);
    else if (current == summon.get())
        publish(ActionState::Idle);
    else
        publishCurrentState();
}

Attackable* BossFightBehaviour::heroLife() const
{
    return playerAttackable.Get();
}

bool BossFightBehaviour::ConditionForHello(StateBridge&)
{
    GameObject* hero = playerObject.Get();
    return hero && glm::length(GetTransform()->Position() - hero->GetTransform().Position()) < startDistance;
}

bool BossFightBehaviour::ConditionForIdleFromHello(StateBridge&)
{
    return startSequenceComplete;
}

// A missing hero counts as a dead one. With a fightDuration of 20, a timer of 20.1 in the fight
// with a living hero answers true, exactly 20 answers false.
bool BossFightBehaviour::ConditionForSummon(StateBridge&)
{
    Attackable* hero = heroLife();
    bool heroAlive = hero && !hero->IsDead();
    bool fighting = curFightState == FightState::Fight || SummonsFromIdle();
    return fighting && heroAlive && curTimer > fightDuration;
}

bool BossFightBehaviour::ConditionForIdleFromSummon(StateBridge&)
{
    Attackable* hero = heroLife();
    bool heroDead = !hero || hero->IsDead();
    // The hero's death stands in for the Summon state only; the duration must still run out.
    return (curFightState == FightState::Summon || heroDead) && curTimer > summonDuration;
}

void BossFightBehaviour::faceHero()
{
    GameObject* hero = playerObject.Get();
    if (!hero)
        return;
    Vec3 to = hero->GetTransform().Position() - GetTransform()->Position();
    // Only the yaw is taken, so the boss stays upright when the hero stands higher or lower.
    GetTransform()->SetRotation(YawRotation(YawOf(to)));
}

// Each way through must end in leaveHello, now or from the camera's handler; otherwise
// startSequenceComplete stays false and the bridge to idle stays shut.
void BossFightBehaviour::enterHello()
{
    faceHero();
    if (GameObject* hero = playerObject.Get())
        if (MovingObject* moving = hero->GetComponent<MovingObject>())
            moving->stopWalking();
    greet();
    qg::GameplayCam* cam = GameplayCam::Find(GetGameObject()->GetWorld());
    if (!cam)
    {
        leaveHello();
        return;
    }
    cutsceneHandler = cam->FinishedCutscene.Add(
        [this]
        {
            // The level's opening sequence can end while the greeting is still up.
            GameplayCam* rig = listenedRig.Get();
            if (rig && greeting && rig->CurrentCutscene() == greeting.Get())
                return;
            leaveHello();
        });
    listenedRig.Reset(cam);
    World* world = GetGameObject()->GetWorld();
    Cutscene* intro = FindLevelCutscene(world, IntroCutscene());
    if (!intro)
    {
        LogWarning("No intro cutscene for " + GetGameObject()->Name());
        // The handler is already on the camera at this point; leaveHello takes it off again.
        leaveHello();
        return;
    }
    // Set before the cutscene plays, because the handler compares it with the rig's current
    // cutscene whenever one finishes.
    greeting.Reset(intro);
    cam->PlayCutscene(intro);
    playHelloSound();
}

// Only raises the flag; the move to idle comes when the bridge out of hello is next proofed.
void BossFightBehaviour::leaveHello()
{
    stopListening();
    startSequenceComplete = true;
    greeted();
}

void BossFightBehaviour::enterSummoning()
{
    if (AnimatedObject* animation = monoHolder->animatedObject.Get())
        animation->CrossFade("summoning", 0.5f);
    curFightState = FightState::Summon;
    // Restarted on entering and on leaving, so each duration counts from the start of its own
    // phase. With 20 and 8 s, the boss fights for 20 s or a little more, until it is in a state
    // with a bridge to summon, and then summons for about 8 s.
    curTimer = 0.0f;
    if (MobSpawner* spawner = mobSpawner.Get())
        spawner->StartSpawning();
    ActivateSummonEffect(true);
}

void BossFightBehaviour::leaveSummoning()
{
    curFightState = FightState::Fight;
    curTimer = 0.0f;
    if (MobSpawner* spawner = mobSpawner.Get())
        spawner->StopSpawning();
    ActivateSummonEffect(false);
}

void BossFightBehaviour::killAllMinions()
{
    MobSpawner* spawner = mobSpawner.Get();
    if (!spawner)
        return;
    // Killing a minion takes it off the spawner's list.
    std::vector<Ref<GameObject>> minions;
    for (GameObject* mob : spawner->SpawnedMobs())
        minions.emplace_back(mob);
    // The copies are weak handles: a mob destroyed by an earlier kill in this loop reads as null
    // and is skipped.
    for (const Ref<GameObject>& ref : minions)
    {
        GameObject* mob = ref.Get();
        if (!mob)
            continue;
        InteractiveObject* state = mob->GetComponent<InteractiveObject>();
        if (state && state->CurrentAction() == ActionState::Dead)
            continue;
        if (Attackable* life = mob->GetComponent<Attackable>())
            life->killInstantly(false);
        else
            minionWithoutLife();
    }
}

// Null without parts or with an attacker of another kind; the value swaps below then do nothing.
AttackingObjectMeleeRange* BossFightBehaviour::meleeRangeAttacker() const
{
    return monoHolder ? dynamic_cast<AttackingObjectMeleeRange*>(monoHolder->attackingObject.Get()) : nullptr;
}

// Call it once, before anything else switches to melee values. It ends by overwriting the fields
// it has just saved, so a second call would store the melee values as the ranged ones.
void BossFightBehaviour::saveRangeValues()
{
    AttackingObjectMeleeRange* attacker = meleeRangeAttacker();
    if (!attacker)
        return;
    minRange = attacker->minRange;
    maxRange = attacker->maxRange;
    cooldownRange = attacker->attackCooldown;
    // Zero counts as not set: with a ranged cooldown of 3, the melee cooldown becomes 3 as well.
    if (attacker->cooldownMelee == 0.0f)
    {
        LogMessage("No cooldownMelee defined for: " + GetGameObject()->Name() + " using Range cooldown.");
        attacker->cooldownMelee = cooldownRange;
    }
    useMeleeValues();
}

void BossFightBehaviour::useMeleeValues()
{
    if (AttackingObjectMeleeRange* attacker = meleeRangeAttacker())
    {
        attacker->minRange = attacker->minRangeMelee;
        attacker->maxRange = attacker->maxRangeMelee;
        attacker->attackCooldown = attacker->cooldownMelee;
    }
}

void BossFightBehaviour::useRangeValues()
{
    if (AttackingObjectMeleeRange* attacker = meleeRangeAttacker())
    {
        attacker->minRange = minRange;
        attacker->maxRange = maxRange;
        attacker->attackCooldown = cooldownRange;
    }
}

// Meant to be called on every update. It gives back the drop on the one call that makes it and
// null on the others.
GameObject* BossFightBehaviour::dropAfterDeath(const GameObject* dropTemplate, float minDist)
{
    if (deathSequenceComplete || CurrentState() != dead.get())
        return nullptr;
    AnimatedObject* animation = monoHolder->animatedObject.Get();
    // A boss without a "death" clip has nothing to wait for and drops at once.
    if (animation && animation->AniExists("death") &&
        !animation->IsAnimationComplete("death", DROP_AT_DEATH_CLIP))
        return nullptr;
    // Set before the checks below, so a missing template or world ends the sequence instead of
    // being tried again on each update.
    deathSequenceComplete = true;
    World* world = GetGameObject()->GetWorld();
    if (!dropTemplate || !world)
        return nullptr;
    GameObject* drop =
        world->Instantiate(*dropTemplate, GetTransform()->Position(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* thrower = drop->AddComponent<ThrowTowardsPlayer>();
    thrower->throwTime = DROP_THROW_TIME;
    // With 0 or less the thrower keeps its own minimum distance.
    if (minDist > 0.0f)
        thrower->minDist = minDist;
    // The thrower and the dropping object get the same 0.4 s, so their timings agree.
    if (DroppingObject* dropping = drop->GetComponentInChildren<DroppingObject>())
        dropping->throwDuration = DROP_THROW_TIME;
    return drop;
}

} // namespace qg
