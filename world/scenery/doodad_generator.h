#pragma once

#include "engine/core/maths.h"
#include "world/scenery/doodad_category.h"

#include <map>
#include <memory>
#include <vector>

namespace qg
{

class Context;
class DoodadGroup;
class DoodadManager;
class DoodadTemplate;
class DoodadTile;
class LevelAbstract;

// Places the level's scenery rules on the scenery grid, one rule per call:
// first the rules that do not need reachability, then, once reachability
// from the path is known, those that do. Works on the level's scenery grid
// and reaches the rest of the level through its context.
class DoodadGenerator
{
public:
    static constexpr int maxGroupsToSpawnPerDoodadGroup = 20;

    DoodadGenerator(LevelAbstract& level, DoodadManager& grid, const Context& scope);

    // One placement pass; called once per frame until GenerateFinished().
    void GenerateDoodads();
    bool GenerateFinished() const { return generateFinished; }
    // 0 to 1 for the loading bar.
    float Process() const;
    // Makes the props under a new "Doodads" object of the current world.
    void SpawnDoodads();
    void Deconstruct();

    const std::vector<std::shared_ptr<DoodadTemplate>>& Doodads() const { return doodads; }
    int DebugCalls() const { return debugCalls; }
    // Index in Doodads() of the first prop of every cluster.
    const std::vector<size_t>& ClusterStarts() const { return clusterStarts; }
    int GroupsToSpawn() const { return groupsToSpawn; }

    int maxTrysToPlaceAGroup = 35;

private:
    using Rules = std::vector<std::shared_ptr<DoodadGroup>>;
    using Cluster = std::vector<std::shared_ptr<DoodadTemplate>>;

    void splitGroups(Rules& rules) const;
    void generateGroups(Rules& rules);
    std::vector<DoodadTile*> getCenteredTiles(const DoodadGroup& rule);
    bool spawnGroup(DoodadGroup& rule, const std::vector<DoodadTile*>& candidates, bool pickRandom);
    bool checkDistanceTo(const Cluster& props, const DoodadTile& tile, const DoodadGroup& rule);
    std::vector<DoodadTile*> collectAllPossibleNeighbours(const Cluster& cluster, const DoodadGroup& rule);
    bool isValidPosition(const glm::ivec2& position, const DoodadGroup& rule);
    bool canPlaceDoodadOnTile(const DoodadTile& tile, const DoodadGroup& rule) const;
    std::shared_ptr<DoodadTemplate> placeDoodadOnTile(const glm::ivec2& position, DoodadGroup& rule);
    void excludeCollidersFromReachables();

    std::vector<std::shared_ptr<DoodadTemplate>> doodads;
    Rules nonReachableDoods;
    Rules reachableDoods;
    LevelAbstract* level = nullptr;
    DoodadManager& grid;
    const Context& scope;
    bool generateFinished = false;
    int groupsToSpawn = 0;
    std::map<DoodadCategory, Cluster> doodadsByCategory;
    const DoodadGroup* lastProcessedGroup = nullptr;
    std::vector<DoodadTile*> cachedValidTiles;
    int debugCalls = 0;
    std::vector<size_t> clusterStarts;
};

} // namespace qg
