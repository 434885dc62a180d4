/*
 * Lists the scenery families as consecutive integers and declares the function that turns one into
 * text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace qg
{

// The family of a prop. A category keys the distance check against earlier
// clusters and the overlap rule.
enum class DoodadCategory : int32_t
{
    // Values run from 0 here to 49 for Iceworld_Vase. They index the table in DoodadCategoryName,
    // so reordering or inserting changes names unless that table follows.
    Desert_Tree,
    Desert_Foliage,
    Desert_Pillar,
    Desert_InnerRocks,
    Desert_Rock,
    Desert_CityRuins,
    Desert_CityGarden,
    Desert_Barrel,
    Vase,
    Tree,
    Foliage,
    Rock,
    Spikes,
    Pipe,
    Rubbish,
    Spawner,
    Stones,
    Trap,
    Isle,
    Shared_Campfire,
    Forest_Trees,
    Forest_InnerTrees,
    Forest_LargePlant,
    Forest_DestrRock,
    Forest_Trunk,
    Forest_TrollHut,
    Forest_StoneBlocks,
    Forest_StoneLamps,
    Forest_Relics,
    Stronghold_SmokePipes,
    Stronghold_StonePillarSet,
    Stronghold_StonePillar,
    Stronghold_Rock,
    Stronghold_Spikes,
    Stronghold_PillarSet,
    Stronghold_Boilers,
    Stronghold_Firepits,
    StrongholdPipes,
    Stronghold_Barrel,
    Iceworld_StonePillarSet,
    Iceworld_InnerRocks,
    Iceworld_OuterRocks,
    Iceworld_Stones,
    Iceworld_Needles,
    Iceworld_SmallRocks,
    Iceworld_Foliage,
    Iceworld_Buildings,
    Iceworld_Fences,
    Iceworld_Graves,
    Iceworld_Vase
};

// Gives the enumerator's own spelling; a value without an enumerator gives its number as text
// instead of failing.
std::string DoodadCategoryName(DoodadCategory category);

} // namespace qg
