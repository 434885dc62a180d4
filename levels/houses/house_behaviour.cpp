/*
 * Runs the state machine that puts a monster house to sleep, wakes it, lets it react to hits and
 * finally ruins it. AwakeUnit builds the states and the bridges between them, StartUnit finds the
 * hero and enters sleep, and House::Update ticks the machine from then on. The bridges only ask
 * questions; the work on spawner, clips, loot and collider is done in the enter and leave
 * handlers.
 */
#include "levels/houses/house_behaviour.h"

#include "core/context/scope.h"
#include "core/state/state.h"
#include "core/state/state_machine.h"
#include "enemies/spawners/mob_spawner.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "levels/houses/house.h"
#include "units/combat/attackable.h"
#include "units/loot/drop_manager.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/item_container.h"
#include "units/parts/script_parts.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void HouseBehaviour::AwakeUnit()
{
    UnitBehaviour::AwakeUnit();
    house = GetComponent<House>();
    interactiveObj = GetComponent<InteractiveObject>();
    standingObj = GetComponent<StandingObject>();
    attackable = GetComponent<Attackable>();
    animatedObj = GetComponent<AnimatedObject>();
    sleep = std::make_shared<State>("Sleep");
    idle = std::make_shared<State>("Idle");
    dead = std::make_shared<State>("Dead");
    attack = std::make_shared<State>("Attack");
    hit = std::make_shared<State>("Hit");
    // Handlers are attached before StartUnit sets the first state, so entering sleep there already
    // stops the spawner.
    sleep->OnEnter.Add([this] { enterSleep(); });
    sleep->OnLeave.Add([this] { leaveSleep(); });
    idle->OnEnter.Add([this] { enterIdle(); });
    dead->OnEnter.Add([this] { enterDeath(); });
    hit->OnEnter.Add([this] { enterHit(); });

    // The lower bound matters: without a hero the distance is -1, which is below 10 but must not
    // wake the house.
    addBridge(sleep, idle,
              [this]
              {
                  const float d = distanceToHero();
                  return d >= 0.0f && d < activeDistance;
              });
    // At exactly activeDistance neither bridge fires, so the house stays as it is. A missing hero
    // (-1) does not send it to sleep either.
    addBridge(idle, sleep, [this] { return distanceToHero() > activeDistance; });
    // No bridge leads out of dead.
    for (const auto& from : {sleep, idle, attack, hit})
        addBridge(from, dead, [this] { return lifeIsGone(); });
    addBridge(idle, hit, [this] { return isHit(); });
    addBridge(attack, hit, [this] { return isHit(); });
    addBridge(hit, idle, [this] { return !isHit(); });
    addBridge(attack, idle, [this] { return !isHit(); });
}

void HouseBehaviour::StartUnit()
{
    UnitBehaviour::StartUnit();
    // The hero is looked up this once. If there is none yet, the reference stays empty and the
    // house goes on sleeping.
    if (UnitManager* units = UnitManager::Of(*this))
        if (GameObject* hero = units->HeroObject())
            playerTransform = hero;
    stateMachine->SetState(sleep, true);
}

float HouseBehaviour::distanceToHero() const
{
    const GameObject* hero = playerTransform.Get();
    return hero ? glm::length(GetTransform()->Position() - hero->GetTransform().Position()) : -1.0f;
}

bool HouseBehaviour::lifeIsGone() const
{
    // Asks for no health and not yet dead, so it holds in the gap before enterDeath calls die.
    return attackable && !attackable->HasHealth() && !attackable->IsDead();
}

bool HouseBehaviour::isHit() const
{
    return attackable && attackable->IsHit();
}

void HouseBehaviour::onStateChangeHandler(State&)
{
    publishCurrentState();
}

void HouseBehaviour::enterSleep()
{
    // The house is handed along here and in leaveSleep. Its Update ticks this machine, so it has
    // to keep running for the hero's return to be noticed.
    SetOwnPartsEnabled(*GetGameObject(), false, house);
    if (MobSpawner* spawner = house ? house->Spawner() : nullptr)
        spawner->StopSpawning();
}

void HouseBehaviour::leaveSleep()
{
    SetOwnPartsEnabled(*GetGameObject(), true, house);
    if (MobSpawner* spawner = house ? house->Spawner() : nullptr)
        spawner->ResumeSpawning();
}

void HouseBehaviour::playClip(const char* name)
{
    if (animatedObj)
        animatedObj->Play(name);
}

void HouseBehaviour::enterIdle()
{
    playClip("stand");
}

void HouseBehaviour::enterHit()
{
    playClip("hit");
}

void HouseBehaviour::enterDeath()
{
    playClip("death");
    if (standingObj)
        standingObj->die();
    if (attackable)
        attackable->die(false);
    // The spawner was resumed when sleep was left, so a house that dies awake has to stop it here.
    if (MobSpawner* spawner = house ? house->Spawner() : nullptr)
        spawner->StopSpawning();
    if (DropManager* drops = ScopeOf(*this).Get<DropManager>())
        drops->DropAt(GetComponent<ItemContainer>());
    if (CapsuleCollider* capsule = GetComponent<CapsuleCollider>())
        capsule->SetRadius(destroyedColliderRadius);
}

} // namespace qg
