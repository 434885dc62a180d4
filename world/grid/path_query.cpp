/*
 * Tests a search's footprint by checking a disc of offsets, built once per search, against the
 * query's free-tile bits.
 */
#include "world/grid/path_query.h"

#include "world/grid/grid_manager.h"

namespace qg
{

SearchArea::SearchArea(const GridLayout& window, const PathQuery& query, std::vector<Vec2>& discScratch)
    : window(window), query(query), disc(discScratch)
{
    // `disc` refers to this buffer, so it must outlive the area unchanged.
    GridManager::DiscOffsets(query.gridRadius, discScratch);
}

bool SearchArea::CheckFreeAround(const Vec2& position) const
{
    for (const Vec2& offset : disc)
    {
        int index = IndexOf(position + offset);
        // Positions outside the window are not asked.
        if (index >= 0 && !query.freeTiles.test(size_t(index)))
            return false;
    }
    return true;
}

} // namespace qg
