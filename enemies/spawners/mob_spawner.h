#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/core/routine.h"
#include "units/services/enemy_services.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qg
{

class GameObject;

// Creates mobs over time around itself, around the hero or in front of it,
// on reachable scenery tiles: up to a total, or endlessly while fewer than a
// count live. Starts by itself when the hero comes near, or by its owner.
class MobSpawner : public MobSource
{
public:
    QG_COMPONENT(MobSpawner)

    enum class SpawnPosition
    {
        AroundSource = 0,
        AroundTarget = 1,
        InFrontOfTarget = 2,
        AroundSourceIgnoreTiles = 3
    };

    void Update() override;

    void StartSpawning();
    void ResumeSpawning();
    void StopSpawning() { isActive = false; }
    // One mob now, outside the counters.
    void ForceSpawnNow();
    // Raises OnMobRemoved when the list held the mob; else nothing.
    void RemoveMob(GameObject* mob) override;
    void AddMob(GameObject* mob);

    virtual bool CanSpawnNow() const;
    virtual bool ShouldEndNow() const;
    virtual std::optional<Vec3> GetSpawnPosition();
    // The centres of the reachable scenery tiles the spawn may use.
    std::vector<Vec2> searchValidPositions() const;

    size_t Count() const { return mobs.size(); }
    size_t MobCount() const { return mobs.size(); }
    const std::vector<GameObject*>& SpawnedMobs() const { return mobs; }
    bool SpawningFinished() const { return spawningFinished; }
    bool IsActive() const { return isActive; }
    int SpawnedUnitsTotal() const { return spawnedUnitsTotal; }

    Event<GameObject*> OnMobSpawned;
    Event<GameObject*> OnMobRemoved;

    std::vector<const GameObject*> mobPrefabs;
    std::vector<std::string> paths;
    int numOfMobsToSpawn = 0;
    bool endlessSpawning = false;
    SpawnPosition spawnPosition = SpawnPosition::AroundSource;
    float rangeRadius = 0.0f;
    float minRadius = 0.0f;
    float spawnInterval = 1.0f;
    float firstSpawnStartsAt = 0.0f;
    bool autostartOnPlayerdistance = false;
    int startPlayerDistance = 10;

protected:
    void SpawnMobAtPos(const Vec3& position);
    Vec3 GetPositionAroundCenter() const;
    void spawnOne();

    bool isActive = false;
    bool wasStarted = false;
    float curTimer = 0.0f;
    int spawnedUnitsTotal = 0;
    bool spawningFinished = false;
    std::vector<GameObject*> mobs;

private:
    void reset();
    void runTimer();
};

// A spawner that spawns at fixed points and keeps its mobs topped up to the
// count while it is active.
class MobSpawnerArea : public MobSpawner
{
public:
    QG_COMPONENT(MobSpawnerArea)

    bool CanSpawnNow() const override { return Count() < size_t(std::max(numOfMobsToSpawn, 0)); }
    bool ShouldEndNow() const override { return false; }
    std::optional<Vec3> GetSpawnPosition() override;
    // After waitTime seconds of game time, one mob at each point in turn.
    void SpawnAll(float waitTime);

    std::vector<Ref<GameObject>> spawnPositions;

private:
    Routine spawnAllAfter(float waitTime);
};

} // namespace qg
