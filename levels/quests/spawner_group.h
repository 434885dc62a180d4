#pragma once

#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_template.h"

#include <string>
#include <vector>

namespace qg
{

// What a placed mob spawner spawns: its reach, how many mobs, how often and which.
struct SpawnSettings
{
    float rangeRadius = 0.0f;
    int numOfEnemysToSpawn = 0;
    float spawnInterval = 1.0f;
    std::vector<std::string> enemyAssetPaths;
};

// A prop placed by a spawner group, carrying the spawn settings to the
// made object's mob spawner and its section to the spawner's quest item.
class SpawnerTemplate : public DoodadTemplate
{
public:
    SpawnerTemplate(GameObject* gameObject, const DoodadGroup& group, const DoodadTile& tile, float scale,
                    SpawnSettings settings);

    void assignCustomValues(GameObject& instance) override;

    float RangeRadius() const { return settings.rangeRadius; }
    int NumOfEnemysToSpawn() const { return settings.numOfEnemysToSpawn; }
    float SpawnInterval() const { return settings.spawnInterval; }
    const std::vector<std::string>& EnemyAssetPaths() const { return settings.enemyAssetPaths; }

private:
    SpawnSettings settings;
};

// A prop group whose props are mob spawners with the group's spawn settings.
class SpawnerGroup : public DoodadGroup
{
public:
    SpawnerGroup(float rangeRadius, int numOfEnemysToSpawn, float spawnInterval,
                 std::vector<std::string> enemyAssetPaths, Models models, MapBlockMaterial appereance,
                 DoodadCategory category, bool placeOnReachable, int sizeInGrid, int minProtectionLevel,
                 int groupsToSpawn, int maxGroupSize, float minDistance, float maxDistance, bool canOverlap,
                 bool blockGrid);

    // The base prop first (its model and draws), then the spawner prop for
    // the same model, tile and scale, in the base prop's section.
    std::shared_ptr<DoodadTemplate> generateDoodadTemplate(const DoodadTile& center) override;

    SpawnSettings settings;
};

} // namespace qg
