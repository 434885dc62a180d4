/*
 * Ties four level ids to functions that build their definitions. Nothing is constructed during
 * registration; a level object is made when its function is called, and each call makes a new one,
 * so no state carries over between them.
 */
#include "levels/desert/desert_levels.h"

#include "levels/desert/level_desert_castle.h"
#include "levels/desert/level_desert_dusty_paths.h"
#include "levels/desert/level_desert_library_of_stones.h"
#include "levels/tutorial/level_desert_tutorial.h"

namespace qg
{

void RegisterDesertLevels()
{
    LevelAbstract::RegisterLevel(Level::DesertTutorial,
                                 [] { return std::make_unique<LevelDesertTutorial>(); });
    LevelAbstract::RegisterLevel(Level::DustyPaths, [] { return std::make_unique<LevelDesertDustyPaths>(); });
    LevelAbstract::RegisterLevel(Level::DesertCastle, [] { return std::make_unique<LevelDesertCastle>(); });
    LevelAbstract::RegisterLevel(Level::LibraryOfStones,
                                 [] { return std::make_unique<LevelDesertLibraryOfStones>(); });
}

} // namespace qg
