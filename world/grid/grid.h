#pragma once

#include "world/grid/tile.h"

#include <array>
#include <cstdint>

namespace qg
{

class GridOccupant;
class TerrainNodeView;

// The 30 by 30 window of walkability tiles that follows the hero. Grid
// positions are absolute tile numbers; the window starts at center - 15.
// Only the main thread touches it; the path worker searches a copy.
class Grid
{
public:
    static constexpr int TilesPerRow = 30;

    Grid(float tileSize = 0.4f, int tilesPerRow = TilesPerRow);

    void CreateGrid(const Vec2& center, const TerrainNodeView* terrain);
    Vec2 AbsoluteToRelative(const Vec2& position) const { return position - start; }
    bool IsInGrid(const Vec2& position) const
    {
        Vec2 r = AbsoluteToRelative(position);
        return r.x > -1.0f && r.y > -1.0f && r.x < float(tilesPerRow) && r.y < float(tilesPerRow);
    }
    // A copy of the tile; callers test IsInGrid first (outside, the nearest
    // edge tile answers).
    Tile GetTileAt(const Vec2& position) const;
    // The tile at a column and row of the window, both 0 to 29.
    const Tile& TileAt(int column, int row) const { return grid[size_t(column)][size_t(row)]; }
    bool IsFreeTile(const Vec2& position, const GridOccupant* caller) const;
    static bool IsFreeTile(const Tile& tile, const GridOccupant* caller);
    void BlockTile(const Vec2& position, GridOccupant* caller);
    void UnblockTile(const Vec2& position, GridOccupant* caller);

    // Changes whenever the window's tiles are laid out anew; equal stamps
    // mean equal layouts (tile places, sizes and permanent blocks).
    uint64_t LayoutStamp() const { return layoutStamp; }
    // Becomes a copy of window with no tile blocked by a unit.
    void TakeLayoutOf(const Grid& window);

    const Vec2& Center() const { return center; }
    const Vec2& Start() const { return start; }
    float TileSize() const { return tileSize; }

private:
    Tile* tileAt(const Vec2& position);

    static uint64_t newLayoutStamp();

    uint64_t layoutStamp;
    Vec2 center{0.0f};
    Vec2 start{0.0f};
    float tileSize;
    int tilesPerRow;
    std::array<std::array<Tile, TilesPerRow>, TilesPerRow> grid{};
};

} // namespace qg
