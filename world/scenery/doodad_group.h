#pragma once

#include "core/helpers/range.h"
#include "world/definition/map_block_material.h"
#include "world/scenery/doodad_category.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class DoodadTemplate;
class DoodadTile;
class GameObject;
class LevelSection;
class TerrainTexture;

// A scenery placement rule of a level definition: which models, how many
// clusters of what size and spacing, on how much protection and which ground.
class DoodadGroup
{
public:
    using Models = std::vector<GameObject*>;
    using Textures = std::vector<std::shared_ptr<TerrainTexture>>;

    DoodadGroup(Models models, MapBlockMaterial appereance, DoodadCategory category, bool placeOnReachable,
                int sizeInGrid, int minProtectionLevel, int groupsToSpawn, int maxGroupSize,
                float minDistance, float maxDistance, bool canOverlap, bool blockGrid);
    DoodadGroup(Models models, MapBlockMaterial appereance, DoodadCategory category, bool placeOnReachable,
                int sizeInGrid, int minProtectionLevel, int groupsToSpawn, int maxGroupSize,
                float minDistance, float maxDistance, bool canOverlap, bool blockGrid,
                std::shared_ptr<TerrainTexture> groundTexture);
    DoodadGroup(Models models, MapBlockMaterial appereance, DoodadCategory category, bool placeOnReachable,
                int sizeInGrid, int minProtectionLevel, int groupsToSpawn, int maxGroupSize,
                float minDistance, float maxDistance, bool canOverlap, bool blockGrid,
                std::shared_ptr<TerrainTexture> groundTexture, const Textures& texturesToAvoid, int groupId);
    virtual ~DoodadGroup() = default;

    // The templates of the current asset library at the given resource paths
    // (below "Models/"); missing ones are left out with a warning.
    static Models ModelsFromPaths(const std::vector<std::string>& paths);

    // Picks a model (one draw) and makes the prop standing on center.
    virtual std::shared_ptr<DoodadTemplate> generateDoodadTemplate(const DoodadTile& center);

    void setTexturesToAvoid(const Textures& textures);
    const Textures& TexturesToAvoid() const { return texturesToAvoid; }

    int groupId = -1;
    bool spawned = false;
    Models models;
    MapBlockMaterial appereance = MapBlockMaterial::Both;
    DoodadCategory category = DoodadCategory::Desert_Tree;
    bool placeOnReachable = false;
    int sizeInGrid = 1;
    int minProtectionLevel = 1;
    int maxGroupSize = 1;
    int groupsToSpawn = 1;
    float minDistance = 1.0f;
    float maxDistance = 1.0f;
    bool canOverlap = false;
    Range3 rotationRange;
    std::shared_ptr<TerrainTexture> groundTexture;
    LevelSection* populatedSection = nullptr;
    bool blockGrid = false;
    bool ignoreBlocked = false;
    int rotationSteps = 0;
    bool isCentered = false;
    bool markedAsReachable = false;

private:
    Textures texturesToAvoid;
};

} // namespace qg
