/*
 * Runs the fight as a state machine around Idle, which picks the next action, and a queue of spawn
 * phases that sets the pace. BeginWithSpawnPhases makes the first phase current; summoning fills
 * it with hands, and HandleClawDeath takes them out one by one. Once the phase counts as all dead,
 * the bridges lead to Vulnerable, where a hit starts the next phase or ends the fight. Nova,
 * summoning and the delayed shield are routines that run beside the states, so a state change
 * alone does not stop them; stopSequences does.
 */
#include "enemies/darkmage/boss_dark_mage_behaviour.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "enemies/darkmage/laser.h"
#include "enemies/enemy.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/anim/clip_player.h"
#include "engine/physics/character_controller.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/loot/drop_manager.h"
#include "units/loot/dropping_object.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/projectiles/spawn_projectiles.h"

namespace qg
{

void BossDarkMageBehaviour::AwakeUnit()
{
    EnemyBehaviour::AwakeUnit();
    if (MovingObject* moving = monoHolder->movingObject.Get())
    {
        // The heading stays fixed along -z until CutSceneFinished lifts the block.
        moving->SetBlockRotation(true);
        moving->SetLookDirection(Vec3(0.0f, 0.0f, -1.0f));
    }
    laser = GetComponent<qg::Laser>();
    if (World* world = GetGameObject()->GetWorld())
        if (DarkMageQuest* director = world->FindObjectOfType<DarkMageQuest>())
            director->SetDarkMage(*this);
    if (Attackable* life = monoHolder->attackable.Get())
        hitListener.Listen(*life, life->OnHit, [this] { OnDarkMageWasHit(); });
    BuildMageStateMachine();
    ActivateShield(false, 0.0f);
}

void BossDarkMageBehaviour::StartUnit()
{
    if (AnimatedObject* animation = monoHolder->animatedObject.Get())
    {
        for (const char* looped : {"stand", "laserloop", "onknees"})
            if (ClipState* clip = animation->GetAni(looped))
                clip->SetWrapMode(WrapMode::Loop);
        animation->Play("stand");
    }
    if (UnitManager* units = UnitManager::Of(*this))
        if (Player* hero = units->Hero())
            playerTransform.Reset(hero->GetGameObject());
    LookAtPlayer();
}

// Wraps a plain test as a bridge condition. Where the test always holds, as from Summon to Idle,
// the block time is what sets how long the state lasts.
std::shared_ptr<StateBridge> BossDarkMageBehaviour::add(const std::shared_ptr<State>& from,
                                                        const std::shared_ptr<State>& to, float blockTime,
                                                        std::function<bool()> condition)
{
    auto bridge = std::make_shared<StateBridge>(from, to, false, blockTime);
    bridge->AddCondition([c = std::move(condition)](StateBridge&) { return c(); });
    stateMachine->AddBridge(bridge);
    return bridge;
}

void BossDarkMageBehaviour::BuildMageStateMachine()
{
    stateMachine->RemoveAllBridges();
    auto state = [](const char* name) { return std::make_shared<State>(name); };
    helloState = state("Hello");
    laserState = state("Laser");
    summonState = state("Summon");
    novaState = state("Nova");
    vulnerableState = state("Vulnerable");
    inActiveState = state("Inactive");
    waitState = state("Wait");

    helloState->OnEnter.Add([this] { EnterHello(); });
    idle->OnEnter.Add([this] { EnterIdle(); });
    idle->OnLeave.Add([this] { ExitIdle(); });
    laserState->OnEnter.Add(
        [this]
        {
            if (qg::Laser* beam = laser.Get())
                beam->ActivateLaser();
        });
    laserState->OnLeave.Add(
        [this]
        {
            if (qg::Laser* beam = laser.Get())
                beam->DeactiveLaser();
        });
    summonState->OnEnter.Add([this] { enterSummoning(); });
    novaState->OnEnter.Add([this] { TriggerNova(); });
    vulnerableState->OnEnter.Add([this] { EnterVulnerable(); });
    vulnerableState->OnLeave.Add([this] { LeaveVulnerable(); });
    hit->OnEnter.Add([this] { MageEnterHit(); });

    auto always = [] { return true; };
    auto vulnerable = [this] { return ConditionForVulnerable(); };
    // Binds the action by value, so each bridge out of Idle tests its own; nextAction holds one
    // action at a time, so at most one of these four is open.
    auto beginAction = [this](ActionType action) { return [this, action] { return chosen(action); }; };
    // 1-2: the greeting.
    add(sleep, helloState, 0.0f,
        [this]
        {
            GameObject* hero = playerTransform.Get();
            return hero &&
                   glm::length(GetTransform()->Position() - hero->GetTransform().Position()) < startDistance;
        });
    add(helloState, idle, 0.0f, [this] { return startSequenceComplete && Enabled(); });
    // 3-15: the actions, each left for Vulnerable once the phase is cleared.
    add(idle, vulnerableState, 0.0f, vulnerable);
    add(idle, laserState, ACTION_BLOCK, beginAction(ActionType::Laser));
    add(laserState, vulnerableState, 0.0f, vulnerable);
    add(laserState, idle, 0.0f,
        [this]
        {
            // Without a beam the state would have no end to wait for, so it is left at once.
            qg::Laser* beam = laser.Get();
            return !beam || !beam->IsActive();
        });
    add(summonState, vulnerableState, 0.0f, vulnerable);
    add(summonState, idle, summonDuration, always);
    add(idle, summonState, ACTION_BLOCK, beginAction(ActionType::SummonHands));
    add(novaState, vulnerableState, 0.0f, vulnerable);
    add(novaState, idle, NOVA_STATE_TIME, always);
    add(idle, novaState, ACTION_BLOCK, beginAction(ActionType::Nova));
    add(waitState, vulnerableState, 0.0f, vulnerable);
    add(idle, waitState, ACTION_BLOCK, beginAction(ActionType::Wait));
    add(waitState, idle, waitDuration, always);
    // 16-19: a hit on the kneeling mage.
    add(vulnerableState, hit, 0.0f, [this] { return wasJustHit; });
    add(vulnerableState, idle, 0.0f, [this] { return !currentPhase || !currentPhase->AllDead(); });
    // No bridge is added out of Inactive, so a mage whose last phase is spent stays there.
    add(hit, inActiveState, 0.0f, [this] { return isDead; });
    addBridge<&EnemyBehaviour::ConditionForIdleFromHit>(hit, idle);
    stateMachine->SetStartState(sleep);
}

void BossDarkMageBehaviour::onStateChangeHandler(State&)
{
    // The mage's extra states are published under common values: the greeting as Sleep, the rest
    // as Idle. Inherited states go the base class's way.
    State* current = CurrentState();
    if (current == helloState.get())
        publish(ActionState::Sleep);
    else if (current == summonState.get() || current == laserState.get() ||
             current == vulnerableState.get() || current == novaState.get() ||
             current == inActiveState.get() || current == waitState.get())
        publish(ActionState::Idle);
    else
        publishCurrentState();
}

void BossDarkMageBehaviour::UpdateUnit()
{
    if (actionsDisabled)
        return;
    // A fallen hero ends what the mage was doing; it then waits in Idle.
    bool alive = heroAlive();
    // True just on the frame the hero falls; without heroWasAlive the sequences would be stopped
    // again on every frame.
    if (heroWasAlive && !alive)
    {
        stopSequences();
        if (qg::Laser* beam = laser.Get())
            beam->DeactiveLaser();
    }
    heroWasAlive = alive;
    EnemyBehaviour::UpdateUnit();
}

bool BossDarkMageBehaviour::heroAlive() const
{
    UnitManager* units = UnitManager::Of(*this);
    Attackable* hero = units ? units->HeroAttackable() : nullptr;
    return hero && hero->IsAlive();
}

// Tests the hero too, so with the hero dead no action bridge opens and the chosen action waits in
// nextAction.
bool BossDarkMageBehaviour::chosen(ActionType action) const
{
    return heroAlive() && nextAction == action;
}

bool BossDarkMageBehaviour::ConditionForVulnerable()
{
    return currentPhase && currentPhase->AllDead();
}

bool BossDarkMageBehaviour::isVulnerable() const
{
    return currentPhase && currentPhase->AllDead();
}

bool BossDarkMageBehaviour::CanSpawn() const
{
    return currentPhase && !currentPhase->hasSpawned;
}

// The glow switches at once, the buff object at once or, when switched on with a delay, through a
// routine. A switch-off must come with a delay of 0, as a positive one would leave the buff object
// as it was.
void BossDarkMageBehaviour::ActivateShield(bool on, float delay)
{
    if (ParticleSystem* fx = shieldFX.Get())
        fx->emissionEnabled = on;
    if (delay <= 0.0f)
    {
        if (BuffableObject* shield = shieldBuff.Get())
            shield->GetGameObject()->SetActive(on);
    }
    else if (on)
        StartRoutine(shieldLater(delay));
}

// Can be cancelled by stopSequences, so a mage that kneels again before the delay is over does not
// get the shield back on its knees.
Routine BossDarkMageBehaviour::shieldLater(float delay)
{
    co_await WaitForSeconds{delay};
    if (BuffableObject* shield = shieldBuff.Get())
        shield->GetGameObject()->SetActive(true);
}

void BossDarkMageBehaviour::LookAtPlayer()
{
    GameObject* hero = playerTransform.Get();
    Transform* model = monoHolder->ModelTransform() ? monoHolder->ModelTransform() : GetTransform();
    if (!hero)
        return;
    Vec3 to = hero->GetTransform().Position() - GetTransform()->Position();
    model->SetRotation(YawRotation(YawOf(to)));
}

// The greeting.

void BossDarkMageBehaviour::EnterHello()
{
    if (GameObject* hero = playerTransform.Get())
        if (MovingObject* moving = hero->GetComponent<MovingObject>())
            moving->stopWalking();
    GameplayCam* cam = GameplayCam::Find(GetGameObject()->GetWorld());
    // The level's opening hands over to the player with the rig's event; an
    // opening already over does not keep the mage greeting for ever.
    if (!cam || !cam->IsInCutScene())
    {
        CutSceneFinished();
        return;
    }
    cutsceneListener.Listen(*cam, cam->FinishedCutscene, [this] { CutSceneFinished(); });
}

void BossDarkMageBehaviour::CutSceneFinished()
{
    // Ends the subscription so that a later cutscene does not run this again.
    cutsceneListener.Stop();
    if (MovingObject* moving = monoHolder->movingObject.Get())
    {
        moving->SetBlockRotation(false);
        moving->KeepModelHeading();
    }
    startSequenceComplete = true;
    helloFinished.Raise();
    ActivateShield(true, 0.0f);
}

// The actions.

void BossDarkMageBehaviour::EnterIdle()
{
    // An action is replaced after it has been taken: ExitIdle clears it on the way out, since the
    // bridges still read it while Idle lasts.
    if (nextAction == ActionType::None)
        nextAction = CalculateNextAction();
}

void BossDarkMageBehaviour::ExitIdle()
{
    nextAction = ActionType::None;
}

// Summoning comes before the list as long as the phase has not spawned. After that the list is
// used up from the front and rebuilt when empty: Nova, Wait, Laser, Wait, Laser, Wait, and the
// seventh pick is Nova again.
BossDarkMageBehaviour::ActionType BossDarkMageBehaviour::CalculateNextAction()
{
    if (!currentPhase)
        return ActionType::Laser;
    if (!currentPhase->hasSpawned)
        return ActionType::SummonHands;
    if (actionList.empty())
        BuildActionList();
    ActionType action = actionList.front();
    actionList.pop_front();
    return action;
}

void BossDarkMageBehaviour::BuildActionList()
{
    using A = ActionType;
    actionList = {A::Nova, A::Wait, A::Laser, A::Wait, A::Laser, A::Wait};
}

void BossDarkMageBehaviour::enterSummoning()
{
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Spell, GetTransform()->Position());
    if (AnimatedObject* animation = monoHolder->animatedObject.Get())
        animation->CrossFade("summoning", 0.5f);
    StartRoutine(spawnClaws());
}

Routine BossDarkMageBehaviour::spawnClaws()
{
    // Stopped during this wait, the routine leaves hasSpawned false, and Idle chooses summoning
    // again.
    co_await WaitForSeconds{SPAWN_DELAY};
    // A shared copy keeps the hands and the flag on one phase, even if currentPhase is exchanged
    // meanwhile.
    std::shared_ptr<SpawnPhase> phase = currentPhase;
    if (!phase)
        co_return;
    const GameObject* claw = AssetLibrary::TemplateAt(clawPrefab);
    UnitManager* units = UnitManager::Of(*this);
    if (claw && units)
        for (const Ref<GameObject>& ref : phase->spawnPoints)
        {
            GameObject* point = ref.Get();
            if (!point)
                continue;
            Attackable* life = units->SpawnUnit<Attackable>(*claw, point->GetTransform().Position());
            if (!life)
                continue;
            life->GetTransform()->SetRotation(point->GetTransform().Rotation());
            // The handler captures this; its id is stored beside the hand so that HandleClawDeath
            // or OnDestroy can take it off.
            HandlerId handler = life->OnDeath.Add([this](Attackable& hand) { HandleClawDeath(hand); });
            clawListeners.push_back({Ref<Attackable>(life), handler});
            phase->minions.emplace_back(life->GetGameObject());
        }
    // Set even if no hand could be placed, so Idle goes on to the action list instead of summoning
    // without end.
    phase->hasSpawned = true;
}

void BossDarkMageBehaviour::TriggerNova()
{
    StartRoutine(novaSequence());
}

// Counted from the warning event, the slam animation starts after 2 s, the sound follows at 2.3 s
// and the ring is fired at 3.3 s. The steps go on even when the Nova state has been left, unless
// stopSequences ends them.
Routine BossDarkMageBehaviour::novaSequence()
{
    notifyNova.Raise();
    co_await WaitForSeconds{2.0f};
    if (AnimatedObject* animation = monoHolder->animatedObject.Get())
        animation->Play("circleslam");
    co_await WaitForSeconds{0.3f};
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::AttackRange, GetTransform()->Position());
    co_await WaitForSeconds{1.0f};
    fireNova();
}

void BossDarkMageBehaviour::fireNova()
{
    AssetLibrary* library = AssetLibrary::Current();
    UnitManager* units = UnitManager::Of(*this);
    if (!library || !units)
        return;
    MovingObject* moving = monoHolder->movingObject.Get();
    Vec3 d = moving ? moving->LookDirection() : Vec3(0.0f, 0.0f, 1.0f);
    const Vec3 at = GetTransform()->Position();
    auto* ring =
        dynamic_cast<CircleSpawnProjectile*>(library->GetPrefabFromPool(NOVA_PROJECTILE, at + d / 2.0f));
    if (!ring)
        return;
    ring->hitOnlyPlayer = true;
    // The harm travels as a CurHealth buff of NOVA_VALUE; the DamageEntity given to initTarget
    // below is all zeros.
    ring->setupObjects(BuffType::CurHealth, NOVA_VALUE, -1.0f);
    ring->initTarget(monoHolder->attackingObject.Get(), units->HeroAttackable(), at + d * 10.0f,
                     DamageEntity(0.0f, 0.0f, 0.0f, 0.0f), 0.0f, NOVA_SPEED);
}

// Vulnerability and hits.

void BossDarkMageBehaviour::stopSequences()
{
    StopAllRoutines();
}

void BossDarkMageBehaviour::EnterVulnerable()
{
    // Comes first, so a nova or summoning under way cannot go off while the mage kneels, nor a
    // delayed shield come up.
    stopSequences();
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Stop();
    if (AnimatedObject* animation = monoHolder->animatedObject.Get())
        animation->CrossFade("onknees", 0.5f);
    ActivateShield(false, 0.0f);
    notifyVulnerable.Raise();
}

void BossDarkMageBehaviour::LeaveVulnerable()
{
    // Must precede ActivateShield: it stops every routine of the component, and would take the
    // shield's delayed return with it.
    stopSequences();
    ActivateShield(true, SHIELD_RETURN_DELAY);
}

void BossDarkMageBehaviour::MageEnterHit()
{
    wasJustHit = false;
}

// Sorts a hit by the phase's state. With three phases, the first comes into play at the start, the
// first kneeling hit brings the second, the next such hit the third, and the one after that finds
// the queue empty, so isDead is set and died raised. A hit at another time just raises the
// invulnerable notice, and does so once.
void BossDarkMageBehaviour::OnDarkMageWasHit()
{
    if (isDead)
        return;
    if (currentPhase && currentPhase->AllDead())
    {
        if (AnimatedObject* animation = monoHolder->animatedObject.Get())
            animation->Play("hit");
        gotHit.Raise();
        wasJustHit = true;
        if (!spawnPhases.empty())
            BeginNextSpawnPhase();
        else
        {
            isDead = true;
            died.Raise();
        }
        return;
    }
    if (!wasOnceHitWhenNotVulnerable)
    {
        wasOnceHitWhenNotVulnerable = true;
        notifyInvulnerable.Raise();
    }
}

void BossDarkMageBehaviour::BeginNextSpawnPhase()
{
    if (spawnPhases.empty())
        return;
    currentPhase = spawnPhases.front();
    spawnPhases.pop_front();
    beginsSpawnPhase.Raise();
    // Drops what is left of the last phase's list, so the new phase, after its summoning, opens
    // with Nova.
    BuildActionList();
}

void BossDarkMageBehaviour::BeginWithSpawnPhases(const std::vector<std::shared_ptr<SpawnPhase>>& phases)
{
    spawnPhases.assign(phases.begin(), phases.end());
    BeginNextSpawnPhase();
}

void BossDarkMageBehaviour::HandleClawDeath(Attackable& claw)
{
    // Takes out the entry of this hand and, on the way, those whose hand is gone. The handler
    // comes off before die below, so that call cannot lead back here through OnDeath.
    std::erase_if(clawListeners,
                  [&claw](const ClawListener& l)
                  {
                      if (l.claw.Get() != &claw)
                          return !l.claw;
                      claw.OnDeath.Remove(l.handler);
                      return true;
                  });
    GameObject* hand = claw.GetGameObject();
    if (const GameObject* globe = AssetLibrary::TemplateAt(HEALTH_GLOBE))
        if (DropManager* drops = ScopeOf(*this).Get<DropManager>())
            drops->DropOjectAtWithOffset(*globe, *hand, GLOBE_OFFSET);
    // Taking out the last hand is what lets AllDead turn true and the mage kneel.
    if (currentPhase)
        currentPhase->Remove(hand);
    InteractiveObject* state = hand->GetComponent<InteractiveObject>();
    if (!state || state->CurrentAction() != ActionState::Dead)
        claw.die(true);
}

void BossDarkMageBehaviour::enterDeath()
{
    EnemyBehaviour::enterDeath();
    ActivateShield(false, 0.0f);
}

// The director's calls at the end of the fight.

void BossDarkMageBehaviour::DisableAllActions()
{
    GameObject* self = GetGameObject();
    Attackable* life = monoHolder->attackable.Get();
    // The unit lists let go of the mage first, while its parts still exist, so that auto-follow no
    // longer aims at it.
    if (UnitManager* units = UnitManager::Of(*this))
    {
        if (life)
        {
            units->clearAttackableFromAutoFollow(life);
            units->removeFromAttackables(life);
        }
        if (monoHolder->standingObject)
            units->RemoveFromUnits(monoHolder->standingObject.Get());
    }
    if (CharacterController* controller = self->GetComponent<CharacterController>())
    {
        controller->SetEnabled(false);
        Destroy(controller);
        // The holder is shared with the mage's other parts, so its reference is cleared along with
        // the part it named.
        monoHolder->characterController = nullptr;
    }
    if (Enemy* enemyPart = self->GetComponent<Enemy>())
    {
        Destroy(enemyPart);
        monoHolder->enemy = nullptr;
    }
    if (qg::Laser* beam = laser.Get())
    {
        // Switched off while it still exists; laser.Reset() below then makes the state callbacks
        // skip the beam.
        beam->DeactiveLaser();
        if (GameObject* beamObject = beam->laserTransform.Get())
            Destroy(beamObject);
        Destroy(beam);
    }
    laser.Reset();
    ActivateShield(false, 0.0f);
    // Nothing of the fight goes on in the mage: no delayed shield, nova or summoning.
    stopSequences();
    // Ends the updates for good: nothing here clears the flag, so the state machine is no longer
    // driven from UpdateUnit.
    actionsDisabled = true;
}

void BossDarkMageBehaviour::DropRuneFragment()
{
    const GameObject* fragment = AssetLibrary::TemplateAt(droppingObject);
    World* world = GetGameObject()->GetWorld();
    if (!fragment || !world)
        return;
    GameObject* drop =
        world->Instantiate(*fragment, GetTransform()->Position(), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* thrower = drop->AddComponent<ThrowTowardsPlayer>();
    thrower->minDist = RUNE_MIN_DIST;
    thrower->throwTime = RUNE_THROW_TIME;
    // The same time goes to both parts, so the throw and the drop's own timing agree.
    if (DroppingObject* dropping = drop->GetComponentInChildren<DroppingObject>())
        dropping->throwDuration = RUNE_THROW_TIME;
}

void BossDarkMageBehaviour::OnDestroy()
{
    // Hands may outlive the mage, and their handlers hold a pointer to it that would dangle.
    for (const ClawListener& l : clawListeners)
        if (Attackable* claw = l.claw.Get())
            claw->OnDeath.Remove(l.handler);
    clawListeners.clear();
}

void BossDarkMageBehaviour::RemapReferences(const ObjectMap& map)
{
    EnemyBehaviour::RemapReferences(map);
    map.Remap(shieldFX);
    map.Remap(shieldBuff);
    map.Remap(laser);
}

} // namespace qg
