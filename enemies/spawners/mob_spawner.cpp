/*
 * Spawns mobs on a timer and keeps a list of them. Update decides from the hero's distance and the
 * active flag whether the timer runs; when it elapses, spawnOne picks a position and SpawnMobAtPos
 * creates the mob, links it to this spawner and announces it. A mob counts as present until
 * RemoveMob is called for it. MobSpawnerArea swaps the position search for fixed points.
 */
#include "enemies/spawners/mob_spawner.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/general_helper.h"
#include "enemies/enemy.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/item_container.h"
#include "units/parts/spawnable.h"
#include "units/parts/unit_manager.h"
#include "world/scenery/doodad_manager.h"
#include "world/services/level_driver.h"

#include <algorithm>

namespace qg
{

namespace
{
Player* theHero(const Component& asker)
{
    UnitManager* units = UnitManager::Of(asker);
    return units ? units->Hero() : nullptr;
}
} // namespace

void MobSpawner::reset()
{
    spawnedUnitsTotal = 0;
    isActive = true;
    wasStarted = true;
    // firstSpawnStartsAt is a share of the interval, not a time: 0.5 with an interval of 4 starts
    // the timer at 2, so the first spawn is due after about 2 more seconds.
    curTimer = firstSpawnStartsAt * spawnInterval;
    spawningFinished = false;
}

void MobSpawner::StartSpawning()
{
    reset();
}

void MobSpawner::ResumeSpawning()
{
    isActive = true;
    // Only a spawner that never started is reset; after a pause the timer and the total carry on
    // where they were.
    if (!wasStarted)
        reset();
}

void MobSpawner::Update()
{
    if (spawningFinished)
        return;
    Player* hero = theHero(*this);
    // Without a hero the distance is infinite, so the spawner never counts as near.
    float distance = hero ? glm::length(hero->GetTransform()->Position() - GetTransform()->Position())
                          : std::numeric_limits<float>::infinity();
    bool near = distance <= float(startPlayerDistance);
    if (near && !isActive && autostartOnPlayerdistance)
    {
        ResumeSpawning();
        runTimer();
    }
    else if (!isActive)
        return;
    else if (!near && autostartOnPlayerdistance)
        isActive = false;
    else
        runTimer();
}

void MobSpawner::runTimer()
{
    curTimer += Time::DeltaTime();
    if (curTimer <= spawnInterval)
        return;
    // Restarts even when the spawn is refused below, so a full spawner tries again one interval
    // later rather than in the next frame.
    curTimer = 0.0f;
    if (!CanSpawnNow())
        return;
    // Counts attempts: one that finds no position still uses up a share of numOfMobsToSpawn.
    ++spawnedUnitsTotal;
    spawnOne();
    if (ShouldEndNow())
    {
        isActive = false;
        spawningFinished = true;
    }
}

bool MobSpawner::CanSpawnNow() const
{
    // In endless mode numOfMobsToSpawn caps the mobs in the list: at 3, a fourth waits until one
    // is removed. Otherwise it is a total, which ShouldEndNow enforces. The max keeps a negative
    // count from becoming a huge size_t.
    return !endlessSpawning || Count() < size_t(std::max(numOfMobsToSpawn, 0));
}

bool MobSpawner::ShouldEndNow() const
{
    return !endlessSpawning && spawnedUnitsTotal >= numOfMobsToSpawn;
}

void MobSpawner::ForceSpawnNow()
{
    spawnOne();
}

void MobSpawner::spawnOne()
{
    if (paths.empty() && mobPrefabs.empty())
    {
        LogWarning("MobSpawner " + GetGameObject()->Name() + " has no mobs to spawn");
        return;
    }
    if (std::optional<Vec3> position = GetSpawnPosition())
        SpawnMobAtPos(*position);
}

Vec3 MobSpawner::GetPositionAroundCenter() const
{
    Vec3 center = GetTransform()->Position();
    return GeneralHelper::GetRandomPosAroundCenter(center, Random::Global().Range(minRadius, rangeRadius));
}

std::optional<Vec3> MobSpawner::GetSpawnPosition()
{
    if (spawnPosition == SpawnPosition::AroundSourceIgnoreTiles)
        return GetPositionAroundCenter();
    std::vector<Vec2> candidates = searchValidPositions();
    if (candidates.empty())
    {
        LogWarning("Cant find any valid Spawnpoint. Mobcreation aborted");
        return std::nullopt;
    }
    const Vec2& c = candidates[size_t(Random::Global().Range(0, int(candidates.size())))];
    // The grid's second coordinate is the world's z; the mob is placed at height 0.
    return Vec3(c.x, 0.0f, c.y);
}

std::vector<Vec2> MobSpawner::searchValidPositions() const
{
    std::vector<Vec2> found;
    Vec3 center = GetTransform()->Position();
    Player* hero = theHero(*this);
    // The modes centred on the hero fall back to the spawner's own position when there is no hero.
    if (spawnPosition != SpawnPosition::AroundSource && hero)
    {
        center = hero->GetTransform()->Position();
        if (spawnPosition == SpawnPosition::InFrontOfTarget && hero->movingObj)
        {
            Vec3 look = hero->movingObj->LookDirection();
            look.y = 0.0f;
            // A look straight up or down is nearly zero once flattened and cannot be normalised,
            // so the centre then stays on the hero.
            if (glm::length(look) > 1e-5f)
                center += rangeRadius * glm::normalize(look);
        }
    }
    Vec2 grid = DoodadManager::WorldToGrid(Vec2(center.x, center.z));
    if (rangeRadius == 0.0f)
    {
        LogError("MobSpawner needs a defined range to operate correctly!");
        return found;
    }
    const DoodadManager* doodads = ScopeOf(*this).Get<DoodadManager>();
    if (!doodads)
        return found;
    const auto& infos = doodads->DoodadInfoMap();
    for (float dx = -rangeRadius; dx < rangeRadius; dx += 1.0f)
    {
        // Each axis is tested on its own, so minRadius cuts out a cross-shaped band, not a circle.
        // With rangeRadius 3 and minRadius 1, dx takes -3, -2, -1, 1 and 2.
        if (-minRadius < dx && dx < minRadius)
            continue;
        for (float dz = -rangeRadius; dz < rangeRadius; dz += 1.0f)
        {
            if (-minRadius < dz && dz < minRadius)
                continue;
            int x = int(grid.x + dx), y = int(grid.y + dz);
            // The order matters: bounds first, then an empty entry, then its reachable flag.
            if (!infos.Contains(x, y) || !infos(x, y) || !infos(x, y)->reachable)
                continue;
            found.push_back(infos(x, y)->Center());
        }
    }
    return found;
}

void MobSpawner::SpawnMobAtPos(const Vec3& position)
{
    const GameObject* mobTemplate = nullptr;
    std::string name;
    // When both lists are filled, paths win and mobPrefabs is ignored.
    if (!paths.empty())
    {
        LogMessage("MobSpawner " + GetGameObject()->Name() +
                   ": list the mob templates instead of their paths");
        name = paths[size_t(Random::Global().Range(0, int(paths.size())))];
        qg::AssetLibrary* library = ScopeOf(*this).Get<qg::AssetLibrary>();
        mobTemplate = library ? library->Get(name) : nullptr;
    }
    else
        mobTemplate = mobPrefabs[size_t(Random::Global().Range(0, int(mobPrefabs.size())))];
    UnitManager* units = UnitManager::Of(*this);
    if (!mobTemplate || !units)
    {
        LogWarning("MobSpawner " + GetGameObject()->Name() + " found no template " + name);
        return;
    }
    Spawnable* link = units->SpawnUnit<Spawnable>(*mobTemplate, position);
    if (!link)
    {
        LogError("Spawned mob " + mobTemplate->Name() + " has no Spawnable part");
        return;
    }
    GameObject* mob = link->GetGameObject();
    // Linking and listing come before OnMobSpawned, so a listener already finds the mob in
    // SpawnedMobs.
    link->Init(this);
    AddMob(mob);
    if (Enemy* enemy = mob->GetComponent<Enemy>())
    {
        const LevelDriver* running = ScopeOf(*this).Find<LevelDriver>().Get();
        enemy->SetDifficultyScale(running ? running->Difficulty() : 1.0f);
        if (enemy->isDroppingObjects && !mob->GetComponent<ItemContainer>())
            mob->AddComponent<ItemContainer>();
    }
    OnMobSpawned.Raise(mob);
}

void MobSpawner::AddMob(GameObject* mob)
{
    if (mob)
        mobs.push_back(mob);
}

void MobSpawner::RemoveMob(GameObject* mob)
{
    auto it = std::find(mobs.begin(), mobs.end(), mob);
    if (it == mobs.end())
        return;
    // Erased before the event, so a listener that reads Count no longer sees this mob.
    mobs.erase(it);
    OnMobRemoved.Raise(mob);
}

std::optional<Vec3> MobSpawnerArea::GetSpawnPosition()
{
    // Points whose handle yields nothing are dropped before the draw; if none remain, this spawn
    // is skipped.
    std::vector<GameObject*> points;
    for (const Ref<GameObject>& point : spawnPositions)
        if (GameObject* p = point.Get())
            points.push_back(p);
    if (points.empty())
        return std::nullopt;
    return points[size_t(Random::Global().Range(0, int(points.size())))]->GetTransform().Position();
}

void MobSpawnerArea::SpawnAll(float waitTime)
{
    StartRoutine(spawnAllAfter(waitTime));
}

Routine MobSpawnerArea::spawnAllAfter(float waitTime)
{
    co_await WaitForSeconds{waitTime};
    // Goes straight to SpawnMobAtPos, so neither the cap nor spawnedUnitsTotal plays a part,
    // though the mobs do join the list.
    for (const Ref<GameObject>& point : spawnPositions)
        if (GameObject* p = point.Get())
            SpawnMobAtPos(p->GetTransform().Position());
}

} // namespace qg
