/*
 * Turns a category into its name by using the enum value as an index into a fixed table.
 */
#include "world/scenery/doodad_category.h"

#include <array>

namespace qg
{

std::string DoodadCategoryName(DoodadCategory category)
{
    // Entries must stand in the order of the enumerators in doodad_category.h. A category inserted
    // there needs its name at the same position here and a larger array size; a slot left without
    // a name would hold a null pointer, which std::string cannot be built from.
    static const std::array<const char*, 50> names{{
        "Desert_Tree",
        "Desert_Foliage",
        "Desert_Pillar",
        "Desert_InnerRocks",
        "Desert_Rock",
        "Desert_CityRuins",
        "Desert_CityGarden",
        "Desert_Barrel",
        "Vase",
        "Tree",
        "Foliage",
        "Rock",
        "Spikes",
        "Pipe",
        "Rubbish",
        "Spawner",
        "Stones",
        "Trap",
        "Isle",
        "Shared_Campfire",
        "Forest_Trees",
        "Forest_InnerTrees",
        "Forest_LargePlant",
        "Forest_DestrRock",
        "Forest_Trunk",
        "Forest_TrollHut",
        "Forest_StoneBlocks",
        "Forest_StoneLamps",
        "Forest_Relics",
        "Stronghold_SmokePipes",
        "Stronghold_StonePillarSet",
        "Stronghold_StonePillar",
        "Stronghold_Rock",
        "Stronghold_Spikes",
        "Stronghold_PillarSet",
        "Stronghold_Boilers",
        "Stronghold_Firepits",
        "StrongholdPipes",
        "Stronghold_Barrel",
        "Iceworld_StonePillarSet",
        "Iceworld_InnerRocks",
        "Iceworld_OuterRocks",
        "Iceworld_Stones",
        "Iceworld_Needles",
        "Iceworld_SmallRocks",
        "Iceworld_Foliage",
        "Iceworld_Buildings",
        "Iceworld_Fences",
        "Iceworld_Graves",
        "Iceworld_Vase",
    }};
    const int index = int(category);
    // A value outside the table comes back as its number, so 50 gives "50".
    return index >= 0 && index < int(names.size()) ? names[size_t(index)] : std::to_string(index);
}

} // namespace qg
