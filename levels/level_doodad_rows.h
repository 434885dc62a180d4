#pragma once

#include "world/build/level_abstract.h"
#include "world/scenery/doodad_group.h"

#include <memory>

namespace qg::recipe
{

// Appends to the level's scenery groups one built from a row of its table.
std::shared_ptr<DoodadGroup> addGroup(LevelAbstract& level, DoodadGroup::Models models,
                                      MapBlockMaterial material, DoodadCategory category, bool reach,
                                      int size, int protection, int count, int maxGroup, float minDistance,
                                      float maxDistance, bool overlap, bool block);

// A set that stands centred on its own floor, turned in quarter steps, and
// counts as reachable ground.
std::shared_ptr<DoodadGroup> centredSet(std::shared_ptr<DoodadGroup> group);

} // namespace qg::recipe
