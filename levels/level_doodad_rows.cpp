/*
 * Turns scenery table rows into DoodadGroup objects that the level and the caller share, so flags
 * set on the returned pointer also reach the level's list.
 */
#include "levels/level_doodad_rows.h"

namespace qg::recipe
{

std::shared_ptr<DoodadGroup> addGroup(LevelAbstract& level, DoodadRow row)
{
    // Arguments are positional; swapping neighbouring numbers or flags would still compile.
    auto group = std::make_shared<DoodadGroup>(std::move(row.models), row.appereance, row.category,
                                               row.placeOnReachable, row.sizeInGrid, row.minProtectionLevel,
                                               row.groupsToSpawn, row.maxGroupSize, row.minDistance,
                                               row.maxDistance, row.canOverlap, row.blockGrid);
    level.doodadGroups.push_back(group);
    return group;
}

std::shared_ptr<DoodadGroup> centredSet(std::shared_ptr<DoodadGroup> group)
{
    group->rotationSteps = 4;
    group->isCentered = true;
    group->markedAsReachable = true;
    return group;
}

} // namespace qg::recipe
