#pragma once

#include "world/grid/grid_layout.h"
#include "world/grid/tile.h"

#include <array>
#include <bitset>

namespace qg
{

class GridOccupant;
class TerrainNodeView;

// The 30 by 30 window of walkability tiles that follows the hero. Grid
// positions are absolute tile numbers; the window starts at center - 15.
// Only the main thread touches it; the path worker searches a copy of its
// layout.
class Grid
{
public:
    static constexpr int TilesPerRow = GridLayout::TilesPerRow;
    static constexpr int TileCount = GridLayout::TileCount;

    Grid(float tileSize = 0.4f, int tilesPerRow = TilesPerRow);

    void CreateGrid(const Vec2& center, const TerrainNodeView* terrain);
    Vec2 AbsoluteToRelative(const Vec2& position) const { return layout.AbsoluteToRelative(position); }
    bool IsInGrid(const Vec2& position) const { return layout.IsInGrid(position); }
    // A copy of the tile; callers test IsInGrid first (outside, the nearest
    // edge tile answers).
    Tile GetTileAt(const Vec2& position) const;
    // The tile at a column and row of the window, both 0 to 29.
    const Tile& TileAt(int column, int row) const { return grid[size_t(column)][size_t(row)]; }
    bool IsFreeTile(const Vec2& position, const GridOccupant* caller) const;
    static bool IsFreeTile(const Tile& tile, const GridOccupant* caller);
    void BlockTile(const Vec2& position, GridOccupant* caller);
    void UnblockTile(const Vec2& position, GridOccupant* caller);

    // Where the tiles lie and which the ground blocks, without the units.
    const GridLayout& Layout() const { return layout; }
    // The tiles a unit blocks, by column * 30 + row.
    const std::bitset<TileCount>& BlockedTiles() const { return blockedTiles; }

    const Vec2& Center() const { return layout.Center(); }
    const Vec2& Start() const { return layout.Start(); }
    float TileSize() const { return layout.TileSize(); }

private:
    Tile* tileAt(const Vec2& position, size_t* index = nullptr);

    GridLayout layout;
    std::array<std::array<Tile, TilesPerRow>, TilesPerRow> grid{};
    std::bitset<TileCount> blockedTiles;
};

} // namespace qg
