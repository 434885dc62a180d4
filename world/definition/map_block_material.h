#pragma once

#include <cstdint>

namespace qg
{

// The ground material of a block, read by the terrain textures, the rails
// and the scenery. None: no block (or, for the rails, no rail pieces).
enum class MapBlockMaterial : int32_t
{
    Natural = 0,
    Manmade = 1,
    Both = 2,
    None = 3
};

} // namespace qg
