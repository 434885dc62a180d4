#pragma once

#include "world/grid/tile.h"

#include <bitset>

namespace qg
{

// Where the walkability window's tiles lie and which of them the ground
// blocks for good, without the units on them: all a path search reads of the
// window. A tile is made from its place when asked, the way the window lays
// it out, so a copy of a few lines stands in for the window's 900 tiles.
class GridLayout
{
public:
    static constexpr int TilesPerRow = 30;
    static constexpr int TileCount = TilesPerRow * TilesPerRow;

    explicit GridLayout(float tileSize = 0.4f, int tilesPerRow = TilesPerRow);

    // Lays the tiles out around center, none blocked for good yet.
    void LayOut(const Vec2& center);
    void SetPermaBlocked(int column, int row) { permaBlocked.set(indexOf(column, row)); }

    Vec2 AbsoluteToRelative(const Vec2& position) const { return position - start; }
    bool IsInGrid(const Vec2& position) const
    {
        Vec2 r = AbsoluteToRelative(position);
        return r.x > -1.0f && r.y > -1.0f && r.x < float(tilesPerRow) && r.y < float(tilesPerRow);
    }
    // The tile at a column and row of the window, unblocked by units. Before
    // the first layout every tile is a default one, as the window's are.
    Tile TileAt(int column, int row) const;
    // Where the tile at a position lies; outside the window, the nearest
    // edge tile.
    TilePlace PlaceAt(const Vec2& position) const;

    const Vec2& Center() const { return center; }
    const Vec2& Start() const { return start; }
    float TileSize() const { return tileSize; }
    int RowLength() const { return tilesPerRow; }

private:
    static size_t indexOf(int column, int row) { return size_t(column * TilesPerRow + row); }

    Vec2 center{0.0f};
    Vec2 start{0.0f};
    float tileSize;
    int tilesPerRow;
    bool laidOut = false;
    std::bitset<TileCount> permaBlocked;
};

} // namespace qg
