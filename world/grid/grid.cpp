#include "world/grid/grid.h"

#include "engine/core/log.h"
#include "world/grid/grid_occupant.h"
#include "world/grid/terrain_node_view.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace qg
{

Grid::Grid(float tileSize, int tilesPerRow)
    : layoutStamp(newLayoutStamp()), tileSize(tileSize), tilesPerRow(std::min(tilesPerRow, TilesPerRow))
{
}

uint64_t Grid::newLayoutStamp()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void Grid::TakeLayoutOf(const Grid& window)
{
    *this = window;
    for (auto& column : grid)
        for (Tile& tile : column)
            tile.Unblock();
}

void Grid::CreateGrid(const Vec2& newCenter, const TerrainNodeView* terrain)
{
    int rows = terrain ? terrain->NodeRows() : 0;
    int columns = terrain ? terrain->NodeColumns() : 0;
    layoutStamp = newLayoutStamp();
    center = newCenter;
    float half = float(tilesPerRow / 2);
    start = center - Vec2(half, half);
    int sx = int(std::trunc(start.x));
    int sy = int(std::trunc(start.y));
    for (int i = 0; i < tilesPerRow; ++i)
        for (int j = 0; j < tilesPerRow; ++j)
        {
            Tile& tile = grid[size_t(j)][size_t(i)];
            tile.Init(sx + j, sy + i, tileSize);
            tile.permaBlocked = false;
            const glm::ivec2& n = tile.nodePos;
            if (n.x >= 0 && n.x < columns && n.y >= 0 && n.y < rows && !terrain->IsGroundNode(n.y, n.x))
                tile.permaBlocked = true;
        }
}

Tile* Grid::tileAt(const Vec2& position)
{
    Vec2 r = AbsoluteToRelative(position);
    int x = std::clamp(int(std::trunc(r.x)), 0, tilesPerRow - 1);
    int y = std::clamp(int(std::trunc(r.y)), 0, tilesPerRow - 1);
    return &grid[size_t(x)][size_t(y)];
}

Tile Grid::GetTileAt(const Vec2& position) const
{
    return *const_cast<Grid*>(this)->tileAt(position);
}

bool Grid::IsFreeTile(const Vec2& position, const GridOccupant* caller) const
{
    if (!IsInGrid(position))
        return false;
    return IsFreeTile(GetTileAt(position), caller);
}

bool Grid::IsFreeTile(const Tile& tile, const GridOccupant* caller)
{
    if (!tile.blocked)
        return true;
    if (caller && tile.blockedById == caller->Id())
        return true;
    return caller ? caller->tileIsFreeCondition(tile) : true;
}

void Grid::BlockTile(const Vec2& position, GridOccupant* caller)
{
    if (!IsInGrid(position))
        return;
    Tile* tile = tileAt(position);
    if (tile->blocked)
        return;
    if (!caller)
        LogError("OWNER IS NULL");
    tile->BlockBy(caller);
}

void Grid::UnblockTile(const Vec2& position, GridOccupant* caller)
{
    if (!IsInGrid(position))
        return;
    Tile* tile = tileAt(position);
    if (tile->blockedBy == caller)
        tile->Unblock();
}

} // namespace qg
