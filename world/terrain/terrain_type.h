#pragma once

#include <cstdint>

namespace qg
{

// Kind of a terrain node. Wall and WallDeep are never produced.
enum class TerrainType : int32_t
{
    Empty = 0,
    Ground = 1,
    CliffDeep = 2,
    Cliff = 3,
    Wall = 4,
    WallDeep = 5
};

} // namespace qg
