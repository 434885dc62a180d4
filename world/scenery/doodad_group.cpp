/*
 * Builds scenery rules, produces props from them and scales how many clusters they ask for. A rule
 * gets its models, often through ModelsFromPaths, and its settings on construction; adaptGroupSize
 * may then change its count. That has to happen before a DoodadGenerator is constructed, since the
 * generator splits rules by their count. During placement generateDoodadTemplate is called for
 * each prop.
 */
#include "world/scenery/doodad_group.h"

#include "core/helpers/asset_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_template.h"
#include "world/scenery/doodad_tile.h"

#include <cmath>
#include <string>

namespace qg
{

// Passes on no ground texture, no textures to avoid and id -1, which stays until the generator
// numbers its rules.
DoodadGroup::DoodadGroup(Models models, MapBlockMaterial appereance, DoodadCategory category,
                         bool placeOnReachable, int sizeInGrid, int minProtectionLevel, int groupsToSpawn,
                         int maxGroupSize, float minDistance, float maxDistance, bool canOverlap,
                         bool blockGrid)
    : DoodadGroup(std::move(models), appereance, category, placeOnReachable, sizeInGrid, minProtectionLevel,
                  groupsToSpawn, maxGroupSize, minDistance, maxDistance, canOverlap, blockGrid, nullptr, {},
                  -1)
{
}

DoodadGroup::DoodadGroup(Models models, MapBlockMaterial appereance, DoodadCategory category,
                         bool placeOnReachable, int sizeInGrid, int minProtectionLevel, int groupsToSpawn,
                         int maxGroupSize, float minDistance, float maxDistance, bool canOverlap,
                         bool blockGrid, std::shared_ptr<TerrainTexture> groundTexture)
    : DoodadGroup(std::move(models), appereance, category, placeOnReachable, sizeInGrid, minProtectionLevel,
                  groupsToSpawn, maxGroupSize, minDistance, maxDistance, canOverlap, blockGrid,
                  std::move(groundTexture), {}, -1)
{
}

// The other two constructors end here. Four ints stand side by side, then two floats and two
// bools, so swapped arguments compile without complaint. Settings that are not parameters, such as
// populatedSection or isCentered, are assigned afterwards.
DoodadGroup::DoodadGroup(Models models, MapBlockMaterial appereance, DoodadCategory category,
                         bool placeOnReachable, int sizeInGrid, int minProtectionLevel, int groupsToSpawn,
                         int maxGroupSize, float minDistance, float maxDistance, bool canOverlap,
                         bool blockGrid, std::shared_ptr<TerrainTexture> groundTexture,
                         const Textures& texturesToAvoid, int groupId)
    : groupId(groupId), models(std::move(models)), appereance(appereance), category(category),
      placeOnReachable(placeOnReachable), sizeInGrid(sizeInGrid), minProtectionLevel(minProtectionLevel),
      maxGroupSize(maxGroupSize), groupsToSpawn(groupsToSpawn), minDistance(minDistance),
      maxDistance(maxDistance), canOverlap(canOverlap), groundTexture(std::move(groundTexture)),
      blockGrid(blockGrid), texturesToAvoid(texturesToAvoid)
{
}

DoodadGroup::Models DoodadGroup::ModelsFromPaths(const std::vector<std::string>& paths)
{
    Models found;
    AssetLibrary* library = AssetLibrary::Current();
    for (const std::string& path : paths)
    {
        // Without a library each path counts as missing, so the result is empty with one warning
        // per path. A missing model closes the gap, so positions need not match those in paths,
        // and a path given twice is kept twice.
        GameObject* model = library ? library->Get(path) : nullptr;
        if (model)
            found.push_back(model);
        else
            LogWarning("Scenery model missing, left out: " + path);
    }
    return found;
}

std::shared_ptr<DoodadTemplate> DoodadGroup::generateDoodadTemplate(const DoodadTile& center)
{
    const int index = Random::Global().Range(0, int(models.size()));
    // With an empty model list the prop is still made, with a null model: it occupies its tiles,
    // and SpawnDoodads later skips it with a warning.
    GameObject* model = index < int(models.size()) ? models[size_t(index)] : nullptr;
    auto made = std::make_shared<DoodadTemplate>(model, *this, center, 1.0f);
    made->section = populatedSection;
    return made;
}

void DoodadGroup::setTexturesToAvoid(const Textures& textures)
{
    // Adds to the list instead of replacing it; repeats are kept and do not alter the lookup.
    texturesToAvoid.insert(texturesToAvoid.end(), textures.begin(), textures.end());
}

// The definition sits below the scenery, so its scaling of the rules' counts
// lives here with the rules.
void LevelAbstract::adaptGroupSize(const std::vector<std::shared_ptr<DoodadGroup>>& groups, int origSize,
                                   int targetSize)
{
    // Keeps zero out of the division and negative factors out of the counts.
    if (targetSize <= 0)
    {
        LogError("adaptGroupSize: target size " + std::to_string(targetSize) +
                 " leaves the counts as they are");
        return;
    }
    // Divided as floats, since whole numbers would drop the fraction. From 100 to 200 the factor
    // is 0.5, and 5 clusters become 3 because the result is rounded up; with a positive factor a
    // rule asking for at least one keeps at least one. Calling this again scales the already
    // scaled counts.
    float factor = float(origSize) / float(targetSize);
    for (const auto& group : groups)
        if (group)
            group->groupsToSpawn = int(std::ceil(factor * float(group->groupsToSpawn)));
}

} // namespace qg
