#include "levels/level_doodad_rows.h"

namespace qg::recipe
{

std::shared_ptr<DoodadGroup> addGroup(LevelAbstract& level, DoodadGroup::Models models,
                                      MapBlockMaterial material, DoodadCategory category, bool reach,
                                      int size, int protection, int count, int maxGroup, float minDistance,
                                      float maxDistance, bool overlap, bool block)
{
    auto group = std::make_shared<DoodadGroup>(std::move(models), material, category, reach, size, protection,
                                               count, maxGroup, minDistance, maxDistance, overlap, block);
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
