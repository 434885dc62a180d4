/*
 * Converts between world positions and the cell, terrain tile and scenery grids by fixed offsets
 * and scale, keeping no state.
 */
#include "world/terrain/world_coordinates.h"

#include <cmath>

namespace qg
{

namespace
{

int floorToInt(float v)
{
    // Tested first because fmin would drop the NaN and return 1.0e9. The clamp below keeps the
    // cast within int range.
    if (std::isnan(v))
        return 0;
    return int(std::floor(std::fmax(-1.0e9f, std::fmin(1.0e9f, v))));
}

} // namespace

Rect WorldCoordinates::CellWorldRect(int column, int row)
{
    return Rect(cellSize * float(column) - cellSize, cellSize * float(row) - cellSize, cellSize, cellSize);
}

Rect WorldCoordinates::CellRectToWorld(const Rect& cells)
{
    return Rect(cellSize * cells.x - cellSize, cellSize * cells.y - cellSize, cellSize * cells.width,
                cellSize * cells.height);
}

Vec2 WorldCoordinates::CellCenter(int column, int row)
{
    return Vec2(cellSize * float(column) - 2.0f, cellSize * float(row) - 2.0f);
}

glm::ivec2 WorldCoordinates::CellAt(float x, float z)
{
    // Floor, not truncation, keeps negatives right: x = -0.5 gives -1 + 1 = cell 0, which covers
    // -4 to 0.
    return glm::ivec2(floorToInt(x / cellSize) + 1, floorToInt(z / cellSize) + 1);
}

glm::ivec2 WorldCoordinates::TileAt(float x, float z)
{
    // Nodes stand at 4c - 2, so adding 2 puts tile 0 at -2 to 2.
    return glm::ivec2(floorToInt((x + 2.0f) / cellSize), floorToInt((z + 2.0f) / cellSize));
}

Vec2 WorldCoordinates::TileCenter(int column, int row)
{
    return Vec2(cellSize * float(column), cellSize * float(row));
}

Vec2 WorldCoordinates::WorldToSceneryTile(float x, float z)
{
    return Vec2(x + 4.0f, z + 4.0f);
}

Vec2 WorldCoordinates::SceneryTileCenter(int i, int j)
{
    return Vec2(float(i) - 3.5f, float(j) - 3.5f);
}

glm::ivec2 WorldCoordinates::CellOfSceneryTile(int i, int j)
{
    // Expects indices of 0 or more, as integer division rounds towards zero.
    return glm::ivec2(i / 4, j / 4);
}

} // namespace qg
