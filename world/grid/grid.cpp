/*
 * Keeps the window's tiles in step with its layout: CreateGrid fills them and marks those whose
 * terrain node is not ground, then bodies claim and release single tiles. A body's claim is held
 * both in the tile and in a bit of blockedTiles, so the two have to change together. CreateGrid
 * wipes these claims, so bodies must block their tiles again after it.
 */
#include "world/grid/grid.h"

#include "engine/core/log.h"
#include "world/grid/grid_occupant.h"
#include "world/grid/terrain_node_view.h"

#include <algorithm>
#include <cmath>

namespace qg
{

Grid::Grid(float tileSize, int tilesPerRow) : layout(tileSize, tilesPerRow) {}

void Grid::CreateGrid(const Vec2& newCenter, const TerrainNodeView* terrain)
{
    int rows = terrain ? terrain->NodeRows() : 0;
    int columns = terrain ? terrain->NodeColumns() : 0;
    // This comes before the loop because TileAt gives default tiles until the layout is set.
    layout.LayOut(newCenter);
    blockedTiles.reset();
    const int tilesPerRow = layout.RowLength();
    for (int i = 0; i < tilesPerRow; ++i)
        for (int j = 0; j < tilesPerRow; ++j)
        {
            Tile& tile = grid[size_t(j)][size_t(i)];
            tile = layout.TileAt(j, i);
            const glm::ivec2& n = tile.nodePos;
            // Nodes beyond the terrain stay unblocked, and a null terrain gives 0 columns, so it
            // is not dereferenced. IsGroundNode takes the row first, hence y before x.
            if (n.x >= 0 && n.x < columns && n.y >= 0 && n.y < rows && !terrain->IsGroundNode(n.y, n.x))
            {
                tile.permaBlocked = true;
                layout.SetPermaBlocked(j, i);
            }
        }
}

Tile* Grid::tileAt(const Vec2& position, size_t* index)
{
    Vec2 r = AbsoluteToRelative(position);
    const int last = layout.RowLength() - 1;
    // Truncation goes toward zero, so -0.5 lands on tile 0, in line with IsInGrid accepting values
    // above -1.
    int x = std::clamp(int(std::trunc(r.x)), 0, last);
    int y = std::clamp(int(std::trunc(r.y)), 0, last);
    if (index)
        *index = size_t(x * TilesPerRow + y);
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
    size_t index = 0;
    Tile* tile = tileAt(position, &index);
    if (tile->blocked)
        return;
    if (!caller)
        LogError("OWNER IS NULL");
    tile->BlockBy(caller);
    blockedTiles.set(index);
}

void Grid::UnblockTile(const Vec2& position, GridOccupant* caller)
{
    if (!IsInGrid(position))
        return;
    size_t index = 0;
    Tile* tile = tileAt(position, &index);
    // A body can release just the tiles it holds, so overlapping footprints do not clear each
    // other's claims.
    if (tile->blockedBy == caller)
    {
        tile->Unblock();
        blockedTiles.reset(index);
    }
}

} // namespace qg
