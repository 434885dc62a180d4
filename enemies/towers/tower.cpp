/*
 * Owns a tower's parts and calls them in a fixed order. Awake caches and wakes them, Start gives
 * the attacker its target and starts them, and Update ticks the behaviour first and the rest only
 * when the tower is awake. A part may be missing, so each pointer is tested before use.
 */
#include "enemies/towers/tower.h"

#include "core/context/scope.h"
#include "enemies/towers/tower_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object_range.h"
#include "units/camera/gameplay_cam.h"
#include "units/movement/animated_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/script_parts.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"
#include "world/services/level_driver.h"

namespace qg
{

void Tower::Awake()
{
    interactiveObj = GetComponent<InteractiveObject>();
    animatedObj = GetComponent<AnimatedObject>();
    standingObj = GetComponent<StandingObject>();
    attackingObj = GetComponent<AttackingObjectRange>();
    enemyBehaviour = GetComponent<UnitBehaviour>();
    if (standingObj)
        standingObj->AwakeUnit();
    if (enemyBehaviour)
        enemyBehaviour->AwakeUnit();
    if (animatedObj)
        animatedObj->AwakeUnit();
}

void Tower::Start()
{
    // The target is set first because the behaviour measures its distances through the attacker.
    // Without a target the distance reads -1 and the tower would not leave sleep.
    if (attackingObj)
        if (UnitManager* units = UnitManager::Of(*this))
            attackingObj->InitNewTarget(units->HeroAttackable());
    if (animatedObj)
        animatedObj->StartUnit();
    if (standingObj)
        standingObj->StartUnit();
    if (attackingObj)
        attackingObj->StartUnit();
    // The behaviour starts last: its StartUnit enters sleep, which switches the object's parts
    // off, and by then the others have been started.
    if (enemyBehaviour)
        enemyBehaviour->StartUnit();
}

void Tower::Update()
{
    // This has to run before the sleep check, since the behaviour is what wakes the tower; below
    // the check a sleeping tower would stay asleep.
    if (enemyBehaviour)
        enemyBehaviour->UpdateUnit();
    // A tower without an InteractiveObject counts as asleep, so only its behaviour ticks.
    const ActionState action = interactiveObj ? interactiveObj->CurrentAction() : ActionState::Sleep;
    if (action == ActionState::Sleep || action == ActionState::Dead)
        return;
    // A cutscene holds the parts still, but the behaviour has already run and can use the same
    // condition to go from idle to sleep.
    if (GameplayCam* cam = ScopeOf(*this).Find<GameplayCam>().Get(); cam && cam->IsInCutScene())
        return;
    if (standingObj)
        standingObj->UpdateUnit();
    if (attackingObj)
        attackingObj->UpdateUnit();
    if (animatedObj)
        animatedObj->UpdateUnit();
}

void Tower::OnDestroy()
{
    if (standingObj)
        standingObj->DestroyUnit();
    if (ScopeOf(*this).Find<LevelDriver>().Get())
        if (UnitManager* units = UnitManager::Of(*this))
            units->removeFromSpawningObjects(GetGameObject());
}

void Tower::removeAllScripts()
{
    GameObject* self = GetGameObject();
    for (const auto& part : self->Components())
        if (IsScriptPart(*part))
            Destroy(part.get());
    // Cleared at once, so a later callback on this object finds null instead of a part that is
    // being destroyed.
    interactiveObj = nullptr;
    animatedObj = nullptr;
    standingObj = nullptr;
    attackingObj = nullptr;
    enemyBehaviour = nullptr;
    if (World* world = self->GetWorld())
        if (GameObject* dead = world->Find("DeadEnemies"))
            self->GetTransform().SetParent(&dead->GetTransform());
}

} // namespace qg
