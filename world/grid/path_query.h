#pragma once

#include "world/grid/grid.h"

#include <bitset>
#include <cmath>
#include <vector>

namespace qg
{

// What one search reads. The goal and the caller's footprint are copied when
// the request is filed; which window tiles the caller may enter is judged on
// the main thread when the request is handed to the search. A search
// therefore never reads a unit.
struct PathQuery
{
    static constexpr int TileCount = Grid::TilesPerRow * Grid::TilesPerRow;

    Vec2 startPos{0.0f};
    Vec2 endPos{0.0f};
    int callerId = -1;
    float gridRadius = 0.0f;
    // Grid::IsFreeTile for the caller, by window column * 30 + row.
    std::bitset<TileCount> freeTiles;
};

// The window as one search sees it: the window's layout and one query's
// judgement of its tiles.
class SearchArea
{
public:
    SearchArea(const GridLayout& window, const PathQuery& query, std::vector<Vec2>& discScratch);

    const PathQuery& Query() const { return query; }
    // Window index of a position inside the window, else -1.
    int IndexOf(const Vec2& position) const
    {
        if (!window.IsInGrid(position))
            return -1;
        // Inside the window, r lies in (-1, 30): truncation gives 0 to 29.
        Vec2 r = window.AbsoluteToRelative(position);
        return int(std::trunc(r.x)) * Grid::TilesPerRow + int(std::trunc(r.y));
    }
    // Grid::IsFreeTile for the caller: false outside the window.
    bool IsFreeTile(const Vec2& position) const
    {
        int index = IndexOf(position);
        return index >= 0 && query.freeTiles.test(size_t(index));
    }
    // The disc of the caller's radius around a position is free for it
    // (GridManager::CheckEachTileInRadius with Grid::IsFreeTile).
    bool CheckFreeAround(const Vec2& position) const;

private:
    const GridLayout& window;
    const PathQuery& query;
    const std::vector<Vec2>& disc;
};

} // namespace qg
