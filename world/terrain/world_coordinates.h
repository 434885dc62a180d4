#pragma once

#include "engine/core/maths.h"
#include "world/layout/rect.h"

namespace qg
{

// The conversions between world positions and the level's grids. A map cell
// (c, r) is 4 by 4 units covering x 4c - 4 to 4c and z 4r - 4 to 4r; its node
// stands at the centre. Terrain tile (i, j) lies between nodes (i, j) and
// (i + 1, j + 1). Scenery tiles are 1 by 1: tile = world + 4.
class WorldCoordinates
{
public:
    static constexpr float cellSize = 4.0f;

    // World rectangle (x, z) of cell (c, r), and of a rectangle of cells.
    static Rect CellWorldRect(int column, int row);
    static Rect CellRectToWorld(const Rect& cells);
    // World (x, z) of the centre of cell (c, r), where its node stands.
    static Vec2 CellCenter(int column, int row);
    // The cell (column, row) holding a world point.
    static glm::ivec2 CellAt(float x, float z);
    // Terrain tile (column, row) holding a world point, rounded down; may lie
    // outside the tile grid.
    static glm::ivec2 TileAt(float x, float z);
    static Vec2 TileCenter(int column, int row);
    // Scenery tile of a world point (x + 4, z + 4), unrounded.
    static Vec2 WorldToSceneryTile(float x, float z);
    static Vec2 SceneryTileCenter(int i, int j);
    static glm::ivec2 CellOfSceneryTile(int i, int j);
};

} // namespace qg
