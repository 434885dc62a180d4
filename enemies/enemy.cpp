/*
 * Acts as the root of an enemy unit and calls its parts by hand instead of leaving their order to
 * the engine. Awake looks the parts up through the MonoHolder table and sets driven; without it,
 * InitStart and Update do nothing. Each frame the decision machine runs first, and its outcome
 * settles which other parts still get their update. When that machine reaches death it calls
 * EnterDeath, which can strip the unit to a body that only its movement part keeps updating.
 */
#include "enemies/enemy.h"

#include "core/context/scope.h"
#include "core/records/options.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/follow_behaviour.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/renderer.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buffable_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/combat/die_silhouette_effect.h"
#include "units/combat/hit_effect.h"
#include "units/combat/material_color_data.h"
#include "units/combat/push_up_effect.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/script_parts.h"
#include "units/parts/spawnable.h"
#include "units/parts/unit_manager.h"
#include "units/services/progression_services.h"
#include "world/services/level_driver.h"

#include <set>
#include <string>

namespace qg
{

namespace
{
// Engine components stay on a stripped body; only the game's parts go. The
// hit flash and lift go on playing on the body, so they and the colours the
// flash returns to stay too.
bool keptOnBody(const Component& part)
{
    // A part type that must go on working after death has to be named here, otherwise
    // removeAllScripts destroys it.
    return IsEnginePart(part) || dynamic_cast<const MovingObject*>(&part) ||
           dynamic_cast<const Enemy*>(&part) || dynamic_cast<const MonoHolder*>(&part) ||
           dynamic_cast<const HitEffect*>(&part) || dynamic_cast<const PushUpEffect*>(&part) ||
           dynamic_cast<const MaterialColorData*>(&part);
}
} // namespace

bool Enemy::hasNeededParts()
{
    // The chain stops at the first gap, so a unit lacking both MovingObject and Attackable reports
    // only MovingObject.
    const char* missing = !monoHolder->movingObject        ? "MovingObject"
                          : !monoHolder->animatedObject    ? "AnimatedObject"
                          : !monoHolder->attackable        ? "Attackable"
                          : !monoHolder->attackingObject   ? "AttackingObject"
                          : !monoHolder->interactiveObject ? "InteractiveObject"
                          : !follow                        ? "FollowBehaviour"
                          : !behaviour                     ? "EnemyBehaviour"
                                                           : nullptr;
    if (!missing)
        return true;
    // The set is shared by all enemies, so units with the same object name log a single warning
    // between them, even if they lack different parts.
    static std::set<std::string> reported;
    if (reported.insert(GetGameObject()->Name()).second)
        LogWarning("Enemy " + GetGameObject()->Name() + " has no " + missing + "; it is left standing");
    return false;
}

void Enemy::Awake()
{
    // The table may have filled itself before the other parts were added.
    monoHolder = MonoHolder::Of(*GetGameObject());
    // Filling again must come before hasNeededParts, which judges the unit by the table's entries.
    monoHolder->Fill();
    follow = GetComponent<FollowBehaviour>();
    behaviour = GetComponent<EnemyBehaviour>();
    monoHolder->enemyBehaviour = behaviour;
    driven = hasNeededParts();
    if (!driven)
        return;
    monoHolder->movingObject->AwakeUnit();
    monoHolder->animatedObject->AwakeUnit();
    follow->AwakeUnit();
    behaviour->AwakeUnit();
}

void Enemy::InitStart()
{
    if (!driven)
        return;
    UnitManager* units = UnitManager::Of(*this);
    Attackable* hero = units ? units->HeroAttackable() : nullptr;
    // Without a hero the parts still start, only with no target handed to them.
    if (hero)
    {
        monoHolder->attackingObject->InitNewTarget(hero);
        MonoHolder* heroParts = monoHolder->attackingObject->Target();
        follow->SetTarget(heroParts ? heroParts->standingObject.Get() : nullptr);
    }
    monoHolder->animatedObject->StartUnit();
    monoHolder->movingObject->StartUnit();
    monoHolder->attackingObject->StartUnit();
    behaviour->StartUnit();
    follow->StartUnit();
    for (const char* looped : {"stand", "run"})
        if (ClipState* clip = monoHolder->animatedObject->GetAni(looped))
            clip->SetWrapMode(WrapMode::Loop);
}

void Enemy::Update()
{
    if (!driven)
        return;
    // The stripped body has lost its other parts, so movement is all that can still be updated.
    if (isDead)
    {
        monoHolder->movingObject->UpdateDeadUnit();
        return;
    }
    behaviour->UpdateUnit();
    // The behaviour may have died in the call above. The strip clears the table, so going on would
    // dereference null entries such as interactiveObject.
    if (isDead)
        return;
    ActionState action = monoHolder->interactiveObject->CurrentAction();
    // An enemy with removeScriptsOnDead off does not get isDead set, so the Dead action is what
    // stops its update here.
    if (action == ActionState::Sleep || action == ActionState::Dead)
        return;
    // The decision machine has already run by now, so a cutscene holds back the parts but not the
    // state changes.
    if (qg::GameplayCam* cam = ScopeOf(*this).Find<qg::GameplayCam>().Get(); cam && cam->IsInCutScene())
        return;
    // Buffs are updated before the Freeze exit, so a frozen unit's buffs keep running while its
    // movement, attack and animation stand still.
    if (monoHolder->buffableObject)
        monoHolder->buffableObject->UpdateUnit();
    if (action == ActionState::Freeze)
        return;
    monoHolder->movingObject->UpdateUnit();
    follow->UpdateUnit();
    monoHolder->attackingObject->UpdateUnit();
    monoHolder->animatedObject->UpdateUnit();
}

void Enemy::OnDestroy()
{
    // The table pointer is null when the object goes before Awake has run. After a strip the
    // attackable entry is null as well, while movingObject is still there to be shut down.
    if (!monoHolder)
        return;
    if (monoHolder->attackable)
        monoHolder->attackable->DestroyUnit();
    if (monoHolder->movingObject)
        monoHolder->movingObject->DestroyUnit();
    if (ScopeOf(*this).Find<LevelDriver>().Get())
        if (UnitManager* units = UnitManager::Of(*this))
            units->removeFromSpawningObjects(GetGameObject());
}

void Enemy::EnterDeath()
{
    if (removeScriptsOnDead)
    {
        // Set before the strip so that Update takes the body branch from now on.
        isDead = true;
        removeAllScripts();
        StartRoutine(destroyControllerLater());
    }
    // Added after the strip, because keptOnBody does not name this effect and an earlier one would
    // be destroyed with the other parts.
    GetGameObject()->AddComponent<DieSilhouetteEffect>();
    if (AchievementCounters* achievements = ScopeOf(*this).Find<AchievementCounters>().Get())
        achievements->AddValue("EnemiesDefeated", 1);
}

void Enemy::removeAllScripts()
{
    GameObject* self = GetGameObject();
    // Destroy takes effect at the end of the frame, so the component list can be walked while its
    // parts are being marked.
    for (const auto& part : self->Components())
        if (!keptOnBody(*part))
            Destroy(part.get());
    // The table forgets the parts now; they go at the end of the frame.
    MonoHolder& t = *monoHolder;
    t.interactiveObject = nullptr;
    t.animatedObject = nullptr;
    t.followBehaviour = nullptr;
    t.attackable = nullptr;
    t.enemyBehaviour = nullptr;
    t.buffableObject = nullptr;
    t.attackingObject = nullptr;
    t.spawnedObject = nullptr;
    t.audioHandler = nullptr;
    t.itemContainer = nullptr;
    follow = nullptr;
    behaviour = nullptr;
    if (World* world = self->GetWorld())
        if (GameObject* dead = world->Find("DeadEnemies"))
            self->GetTransform().SetParent(&dead->GetTransform());
}

Routine Enemy::destroyControllerLater()
{
    co_await WaitForSeconds{2.0f};
    // Looked up only after the wait, since the controller may have gone during the two seconds.
    if (CharacterController* controller = GetComponent<CharacterController>())
    {
        // The table entry is cleared first so that it does not outlive the controller.
        if (monoHolder->characterController == controller)
            monoHolder->characterController = nullptr;
        Destroy(controller);
    }
}

void Enemy::SetDifficultyScale(float scale)
{
    // The scale may be set before Awake has found the table, so the attacker is then looked up
    // directly.
    AttackingObject* attacker =
        monoHolder ? monoHolder->attackingObject.Get() : GetComponent<AttackingObject>();
    if (attacker)
    {
        // The earlier scale is divided out so that scales replace each other instead of piling up:
        // damage 10 at scale 2 becomes 20, and a later scale of 3 gives 20 / 2 * 3 = 30. The zero
        // check avoids a division by zero.
        if (difficultyScale && *difficultyScale != 0.0f)
            attacker->attackDamage /= *difficultyScale;
        attacker->attackDamage *= scale;
    }
    difficultyScale = scale;
}

void Enemy::SwapShader()
{
    const Options* options = ScopeOf(*this).Find<Options>().Get();
    // Without an Options object the enemy gets the outlined shader.
    SwapShader(options && options->qualitySetting == Options::Quality::Low);
}

void Enemy::SwapShader(bool lowQuality)
{
    SkinnedMeshRenderer* model = MaterialColorData::ModelRenderer(*GetGameObject());
    Material* material = model ? model->SharedMaterial().get() : nullptr;
    if (!material)
        return;
    const char* wanted = lowQuality ? "VertexLit" : "Outlined/Silhouetted Diffuse";
    // The material is shared, so other users of it change too; the comparison skips the switch
    // when the shader is already in place.
    if (material->GetShader().name != wanted)
        material->SetShader(wanted);
}

bool Enemy::WasSpawnedByMobSpawner() const
{
    // An enemy without a Spawnable counts as not coming from a mob spawner, so ExperiencePoints
    // gives it 100.
    const Spawnable* link = GetComponent<Spawnable>();
    return link && link->WasSpawnedByMobSpawner();
}

} // namespace qg
