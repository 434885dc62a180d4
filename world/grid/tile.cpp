/*
 * Derives a tile's positions from its grid coordinates and changes its blocked flag, owner and
 * owner's id together.
 */
#include "world/grid/tile.h"

#include "world/grid/grid_occupant.h"

#include <cmath>

namespace qg
{

TilePlace TilePlace::Of(int gridX, int gridY, float size)
{
    const Vec2 gridPos = Vec2(float(gridX), float(gridY));
    return {gridPos, Vec3(gridPos.x * size + size / 2.0f, 0.0f, gridPos.y * size + size / 2.0f)};
}

// For gridX 10 and size 0.4, worldPos.x is the corner at 4.0, center.x is 4.2, and nodePos.x is
// round(4.0 * 0.25 + 0.5) = round(1.5) = 2.
void Tile::Init(int gridX, int gridY, float tileSize)
{
    size = tileSize;
    const TilePlace place = TilePlace::Of(gridX, gridY, tileSize);
    gridPos = place.gridPos;
    worldPos = Vec3(gridPos.x * size, 0.0f, gridPos.y * size);
    center = place.center;
    // std::round rounds halves away from zero.
    nodePos = glm::ivec2(int(std::round(gridPos.x * size * 0.25f + 0.5f)),
                         int(std::round(gridPos.y * size * 0.25f + 0.5f)));
    blocked = false;
    blockedBy = nullptr;
    blockedById = NoBlocker;
}

// A null caller still blocks the tile, but with the id NoBlocker.
void Tile::BlockBy(GridOccupant* caller)
{
    blocked = true;
    blockedBy = caller;
    blockedById = caller ? caller->Id() : NoBlocker;
}

void Tile::Unblock()
{
    blocked = false;
    blockedBy = nullptr;
    blockedById = NoBlocker;
}

} // namespace qg
