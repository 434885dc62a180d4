/*
 * Gives the level factory one creator for each of four level ids. A creator runs only when its
 * level is asked for and returns a new object through a unique_ptr, so the receiver owns it and
 * levels share nothing here.
 */
#include "levels/ice/ice_levels.h"

#include "levels/ice/level_arena.h"
#include "levels/ice/level_iceworld_frozen_fortress.h"
#include "levels/ice/level_iceworld_icy_abyss.h"
#include "levels/ice/level_iceworld_the_lich.h"

namespace qg
{

void RegisterIceLevels()
{
    LevelAbstract::RegisterLevel(Level::IcyAbyss, [] { return std::make_unique<LevelIceworldIcyAbyss>(); });
    LevelAbstract::RegisterLevel(Level::FrozenFortress,
                                 [] { return std::make_unique<LevelIceworldFrozenFortress>(); });
    LevelAbstract::RegisterLevel(Level::TheLich, [] { return std::make_unique<LevelIceworldTheLich>(); });
    LevelAbstract::RegisterLevel(Level::Arena, [] { return std::make_unique<LevelArena>(); });
}

} // namespace qg
