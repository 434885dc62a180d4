#pragma once

#include "world/grid/grid_array.h"

#include <cstdint>

namespace qg
{

class MapBlock;

enum class MapCellType : int32_t
{
    Empty = 0,
    Reserved = 1,
    Border = 2,
    BorderHidden = 3,
    BorderVisible = 4
};

// One layout cell. The block it names lives with the level's sections.
struct MapCell
{
    MapCellType type = MapCellType::Empty;
    MapBlock* block = nullptr;
    bool isProtected = false;
    float height = 0.0f;

    MapCell() = default;
    MapCell(MapCellType type, MapBlock* block) : type(type), block(block) {}
};

using MapGrid = GridArray<MapCell>;

} // namespace qg
