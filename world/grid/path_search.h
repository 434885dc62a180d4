#pragma once

#include "world/grid/open_list.h"
#include "world/grid/path.h"
#include "world/grid/path_query.h"

#include <array>
#include <vector>

namespace qg
{

// The bounded best-first search of one request, with its buffers kept from
// one search to the next. One instance serves one thread.
class PathSearch
{
public:
    PathSearch();
    PathSearch(const PathSearch&) = delete;
    PathSearch& operator=(const PathSearch&) = delete;

    // The waypoints come back at height 0; the path finder sets the terrain
    // heights on the main thread.
    Path Run(const GridLayout& window, const PathQuery& query, int maxExpansions);
    // Nodes picked from the open list by the last search.
    int PickCount() const { return picks; }

private:
    PathNode& makeNode();

    std::vector<PathNode> nodes; // never grows past its reserve: parents stay valid
    std::array<PathNode*, PathQuery::TileCount> allNodes{};
    OpenList open;
    std::vector<const PathNode*> chain;
    std::vector<const PathNode*> smoothed;
    std::vector<Vec2> disc;
    int picks = 0;
};

} // namespace qg
