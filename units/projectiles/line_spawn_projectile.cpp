/*
 * Runs a point over the terrain and drops pooled objects along its way. init sets both clocks to
 * zero, WasFired starts the sound loop, and updatePosition moves the point and spawns when a copy
 * is due. lastSpawned holds the curLifeTime of the latest copy, so the two are compared directly.
 */
#include "units/projectiles/line_spawn_projectile.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_type.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/projectiles/ground_effect.h"
#include "world/scenery/doodad_manager.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

void LineSpawnProjectile::init()
{
    Projectile::init();
    curLifeTime = 0.0f;
    lastSpawned = 0.0f;
}

void LineSpawnProjectile::WasFired()
{
    if (!audioHandler)
        return;
    float loop = maxLifeTime;
    AssetLibrary* library = AssetLibrary::Current();
    // Reads the template without lending a copy, to let the loop last as long as the run plus one
    // patch's lifetime.
    if (GameObject* spawned = library ? library->Get(spawnedObject, "") : nullptr)
        if (GroundEffect* effect = spawned->GetComponent<GroundEffect>())
            loop += effect->maxLifeTime;
    // At speed 5 and 4 s the line is 20 long, so the sound sits 10 ahead.
    Vec3 middle = GetTransform()->Position() + direction * (speed * maxLifeTime / 2.0f);
    audioHandler->PlayLoop(SoundType::Custom, middle, loop, nullptr);
}

void LineSpawnProjectile::updatePosition()
{
    if (curLifeTime > maxLifeTime)
    {
        SetIsActivated(false);
        return;
    }
    float dt = Time::DeltaTime();
    curLifeTime += dt;
    Transform* t = GetTransform();
    Vec3 p = t->Position();
    float ground = TerrainManager::Of(ScopeOf(*this)).HeightAt(p);
    Vec3 next = p + direction * (speed * dt);
    t->SetPosition(Vec3(next.x, ground, next.z));
    // With an interval of 0.4 the first copy comes just after 0.4 s, none at the start; the tile
    // is tested only when a copy is due.
    if (curLifeTime <= lastSpawned + spawnInterval)
        return;
    if (!reachable(t->Position()))
    {
        SetIsActivated(false);
        return;
    }
    lastSpawned = curLifeTime;
    spawn();
}

bool LineSpawnProjectile::reachable(const Vec3& position) const
{
    const DoodadManager* grid = ScopeOf(*this).Get<DoodadManager>();
    const DoodadInfo* info = grid ? grid->InfoAt(Vec2(position.x, position.z)) : nullptr;
    // A missing grid or tile counts as unreachable and ends the line.
    return info && info->reachable;
}

void LineSpawnProjectile::spawn()
{
    AssetLibrary* library = AssetLibrary::Current();
    PooledObject* copy =
        library ? library->GetPrefabFromPool(spawnedObject, GetTransform()->Position()) : nullptr;
    if (!copy)
        return;
    // Set after lending, because GroundEffect::ToggleOn restores the template's lifetime; 0 keeps
    // that one.
    if (auto* effect = dynamic_cast<GroundEffect*>(copy); effect && spawnedLifeTime > 0.0f)
        effect->maxLifeTime = spawnedLifeTime;
    copy->GetTransform()->SetRotation(LookRotation(direction));
}

} // namespace qg
