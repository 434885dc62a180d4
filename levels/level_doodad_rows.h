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

} // namespace qg::recipe
