/*
 * Defines a small test of strength on the ice world's base: start, passage and a last room with
 * one troll. It takes over the base's textures and fog but swaps in forest lights, empties the
 * scenery and lowers the least gold.
 */
#include "levels/ice/level_arena.h"

#include "levels/level_recipe.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelArena::setupDrops()
{
    LevelIceworldBase::setupDrops();
    // Set after the base call, which would otherwise put back its 15 to 30.
    goldDrop = Range(10.0f, 30.0f);
}

void LevelArena::setupLight()
{
    globalLight = "GlobalLightForest1";
    playerLight = "PlayerLightForest";
}

void LevelArena::setupDoodads()
{
    doodadGroups.clear();
}

void LevelArena::setupPath()
{
    pathOptions = recipe::pathOptions(0.4f, true, true, false);
}

void LevelArena::setupShape()
{
    auto troll = recipe::mob({recipe::unit(pathTroll, 1, 1, true)});
    MapBlockTemplate start(5, 5, 4, 0);
    start.connectSize = 2;
    start.maxChilds = 1;
    start.material = MapBlockMaterial::Manmade;
    MapBlockTemplate passage(2, 2, 5, 0);
    passage.material = MapBlockMaterial::Manmade;
    MapBlockTemplate arena(4, 4, 6, 0);
    arena.material = MapBlockMaterial::Manmade;

    LevelSectionBuilder builder(start);
    builder.Add({passage});
    builder.Add({arena});
    // Follows the Add of the last room, so the troll belongs there.
    builder.AddMob({troll});
    recipe::finishShape(*this, builder);
}

} // namespace qg
