#pragma once

#include "world/definition/level_abstract.h"
#include "world/scenery/doodad_group.h"

#include <memory>

namespace qg::recipe
{

// One row of a level's scenery table.
struct DoodadRow
{
    DoodadGroup::Models models;
    MapBlockMaterial appereance{};
    DoodadCategory category{};
    bool placeOnReachable = false;
    int sizeInGrid = 0;
    int minProtectionLevel = 0;
    int groupsToSpawn = 0;
    int maxGroupSize = 0;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    bool canOverlap = false;
    bool blockGrid = false;
};

// Appends to the level's scenery groups one built from a row of its table.
std::shared_ptr<DoodadGroup> addGroup(LevelAbstract& level, DoodadRow row);

// A set that stands centred on its own floor, turned in quarter steps, and
// counts as reachable ground.
std::shared_ptr<DoodadGroup> centredSet(std::shared_ptr<DoodadGroup> group);

} // namespace qg::recipe
