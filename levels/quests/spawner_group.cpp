/*
 * Extends the doodad placement to mob spawners: the group holds the spawn settings, each template
 * gets a copy, and the template writes them into the object made from it. Choosing the model,
 * scale and section stays with the doodad base classes.
 */
#include "levels/quests/spawner_group.h"

#include "enemies/spawners/mob_spawner.h"
#include "engine/scene/game_object.h"
#include "levels/quests/spawner_item.h"
#include "world/layout/level_section.h"

namespace qg
{

SpawnerTemplate::SpawnerTemplate(GameObject* gameObject, const DoodadGroup& group, const DoodadTile& tile,
                                 float scale, SpawnSettings settings)
    : DoodadTemplate(gameObject, group, tile, scale), settings(std::move(settings))
{
}

void SpawnerTemplate::assignCustomValues(GameObject& instance)
{
    DoodadTemplate::assignCustomValues(instance);
    // The pointer is built with an empty owner, so it refers to the section without counting or
    // ever deleting it. It still tests as non-null, which the quest manager's section check needs.
    if (SpawnerItem* item = instance.GetComponent<SpawnerItem>())
        // The level definition owns its sections for as long as the level runs.
        item->SetSection(std::shared_ptr<LevelSection>(std::shared_ptr<LevelSection>(), section));
    // Item and spawner are looked up independently, so a model with just one of them gets just
    // that part.
    if (MobSpawner* spawner = instance.GetComponent<MobSpawner>())
    {
        spawner->paths = settings.enemyAssetPaths;
        spawner->numOfMobsToSpawn = settings.numOfEnemysToSpawn;
        spawner->rangeRadius = settings.rangeRadius;
        spawner->spawnInterval = settings.spawnInterval;
    }
}

// The settings are filled by position, so this order must follow the member order of
// SpawnSettings.
SpawnerGroup::SpawnerGroup(float rangeRadius, int numOfEnemysToSpawn, float spawnInterval,
                           std::vector<std::string> enemyAssetPaths, Models models,
                           MapBlockMaterial appereance, DoodadCategory category, bool placeOnReachable,
                           int sizeInGrid, int minProtectionLevel, int groupsToSpawn, int maxGroupSize,
                           float minDistance, float maxDistance, bool canOverlap, bool blockGrid)
    : DoodadGroup(std::move(models), appereance, category, placeOnReachable, sizeInGrid, minProtectionLevel,
                  groupsToSpawn, maxGroupSize, minDistance, maxDistance, canOverlap, blockGrid, nullptr, {},
                  -1),
      settings{rangeRadius, numOfEnemysToSpawn, spawnInterval, std::move(enemyAssetPaths)}
{
}

std::shared_ptr<DoodadTemplate> SpawnerGroup::generateDoodadTemplate(const DoodadTile& center)
{
    // The base result serves as a source: its object, scale and section go into a spawner
    // template, which replaces it.
    std::shared_ptr<DoodadTemplate> base = DoodadGroup::generateDoodadTemplate(center);
    auto made = std::make_shared<SpawnerTemplate>(base->gameObject, *this, center, base->scale, settings);
    // The constructor does not take the section, and assignCustomValues hands it to the spawner
    // item, so it must be copied here.
    made->section = base->section;
    return made;
}

} // namespace qg
