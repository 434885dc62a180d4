/*
 * Runs the spawn timer of a dark hand. StartUnit draws a period and gives the timer a head start,
 * UpdateUnit advances it while the hero lives, and Spawn places one object and draws the next
 * period. Death clears spawningIsActive, which ends the cycle.
 */
#include "enemies/darkmage/dark_claw_behaviour.h"

#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/attackable.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void DarkClawBehaviour::StartUnit()
{
    SpawnedObjectBehaviour::StartUnit();
    AddHitState();
    spawningIsActive = true;
    // This range governs the first period only; Spawn draws the later ones from RESPAWN_MIN to
    // RESPAWN_MAX. With a draw of 4 s and a start progress of 0.5, the first object appears after
    // 2 s.
    maxTime = Random::Global().Range(minDuration, maxDuration);
    time = maxTime * firstSpawnStartProgress;
}

void DarkClawBehaviour::UpdateUnit()
{
    SpawnedObjectBehaviour::UpdateUnit();
    // With the hero dead the timer stands still and keeps its value.
    if (!spawningIsActive || !heroAlive())
        return;
    time += Time::DeltaTime();
    if (time >= maxTime)
        Spawn();
}

void DarkClawBehaviour::Spawn()
{
    // The timer restarts before the template is looked up, so a missing template costs one period
    // instead of a new try every frame.
    maxTime = Random::Global().Range(RESPAWN_MIN, RESPAWN_MAX);
    time = 0.0f;
    Vec2 direction = GeneralHelper::GetPointOnUnitCircle() * spawnRadius;
    Vec3 at = GetTransform()->Position() + Vec3(direction.x, 0.0f, direction.y);
    const GameObject* spawned = AssetLibrary::TemplateAt(spawnPrefab);
    if (World* world = GetGameObject()->GetWorld(); world && spawned)
        world->Instantiate(*spawned, at, Quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void DarkClawBehaviour::enterDeath()
{
    SpawnedObjectBehaviour::enterDeath();
    spawningIsActive = false;
    for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
        system->Stop();
}

bool DarkClawBehaviour::heroAlive() const
{
    UnitManager* units = UnitManager::Of(*this);
    Attackable* hero = units ? units->HeroAttackable() : nullptr;
    return hero && hero->IsAlive();
}

} // namespace qg
