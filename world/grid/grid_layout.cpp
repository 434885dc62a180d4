/*
 * Works out tile places on request from the window's start corner, storing one ground bit per
 * tile.
 */
#include "world/grid/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace qg
{

GridLayout::GridLayout(float tileSize, int tilesPerRow)
    : tileSize(tileSize), tilesPerRow(std::min(tilesPerRow, TilesPerRow))
{
}

void GridLayout::LayOut(const Vec2& newCenter)
{
    center = newCenter;
    // Whole-number halving: a row of 30 gives 15, so center 100 starts at 85.
    float half = float(tilesPerRow / 2);
    start = center - Vec2(half, half);
    laidOut = true;
    // The ground bits are set anew after each layout, since they belong to the window's former
    // place.
    permaBlocked.reset();
}

Tile GridLayout::TileAt(int column, int row) const
{
    Tile tile;
    if (!laidOut)
        return tile;
    tile.Init(int(std::trunc(start.x)) + column, int(std::trunc(start.y)) + row, tileSize);
    tile.permaBlocked = permaBlocked.test(indexOf(column, row));
    return tile;
}

TilePlace GridLayout::PlaceAt(const Vec2& position) const
{
    if (!laidOut)
        return Tile().Place();
    Vec2 r = AbsoluteToRelative(position);
    // In a row of 30, a relative 31.2 becomes 29.
    int x = std::clamp(int(std::trunc(r.x)), 0, tilesPerRow - 1);
    int y = std::clamp(int(std::trunc(r.y)), 0, tilesPerRow - 1);
    return TilePlace::Of(int(std::trunc(start.x)) + x, int(std::trunc(start.y)) + y, tileSize);
}

} // namespace qg
