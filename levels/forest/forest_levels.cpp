/*
 * Ties three level ids to functions that build the matching forest level.
 */
#include "levels/forest/forest_levels.h"

#include "levels/forest/level_forest_of_thorns.h"
#include "levels/forest/level_forest_temple_in_the_woods.h"
#include "levels/forest/level_forest_the_magic_fountain.h"

namespace qg
{

void RegisterForestLevels()
{
    // The lambda runs when the level is requested, not here, so registering builds no level and
    // each call returns a new object owned by the caller.
    LevelAbstract::RegisterLevel(Level::ForestOfThorns,
                                 [] { return std::make_unique<LevelForestOfThorns>(); });
    LevelAbstract::RegisterLevel(Level::TempleInTheWoods,
                                 [] { return std::make_unique<LevelForestTempleInTheWoods>(); });
    LevelAbstract::RegisterLevel(Level::TheMagicFountain,
                                 [] { return std::make_unique<LevelForestTheMagicFountain>(); });
}

} // namespace qg
