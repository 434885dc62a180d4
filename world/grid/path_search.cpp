/*
 * Searches one query's window by expanding the best open node and linking new nodes to their
 * parent. Run resets the kept buffers, seeds the open list with the start, and on picking the goal
 * follows the parent links back to get the chain for Path::CreatePath. No result carries over
 * between runs, so a search can be repeated on another instance.
 */
#include "world/grid/path_search.h"

#include "world/grid/pathfinder.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
// The start node plus at most one node per window tile.
constexpr size_t maxNodes = PathQuery::TileCount + 1;

// Twice the Manhattan distance: (0, 0) to (3, 4) gives 14. This overrates the way left, so the
// search heads for the goal quickly but may miss the cheapest path.
float heuristic(const Vec2& p, const Vec2& goal)
{
    return 2.0f * (std::abs(p.x - goal.x) + std::abs(p.y - goal.y));
}

// Index into Pathfinder::neighbours of the nearest of eight bearings. A goal along +x has bearing
// 90: (90 + 22.5) / 45 truncates to 2, and (2 + 9) % 8 = 3, which is (1, 0).
int startDirection(const Vec2& start, const Vec2& goal)
{
    Vec2 d = goal - start;
    float len = glm::length(d);
    if (len <= 0.0f)
        return 0;
    Vec2 n = d / len;
    float bearing = std::fmod(std::atan2(n.y, n.x) * -57.29578f + 90.0f + 360.0f, 360.0f);
    return (int(std::trunc(std::fmod(bearing + 22.5f + 360.0f, 360.0f) / 45.0f)) + 9) % 8;
}
} // namespace

PathSearch::PathSearch()
{
    nodes.reserve(maxNodes);
    open.Reserve(maxNodes);
    chain.reserve(maxNodes);
    smoothed.reserve(maxNodes);
}

PathNode& PathSearch::makeNode()
{
    return nodes.emplace_back();
}

Path PathSearch::Run(const GridLayout& grid, const PathQuery& query, int maxExpansions)
{
    const SearchArea area(grid, query, disc);
    const Vec2& endPos = query.endPos;
    nodes.clear();
    allNodes.fill(nullptr);
    open.Clear();
    picks = 0;

    // The unit tested its start when it asked; the window may have moved on
    // since, and an edge tile is no place to start from.
    if (!grid.IsInGrid(query.startPos))
        return Path::CreatePath({}, false, area, smoothed);

    PathNode& start = makeNode();
    start.place = grid.PlaceAt(query.startPos);
    start.hCost = heuristic(start.place.gridPos, endPos);
    start.direction = startDirection(query.startPos, endPos);
    open.Push(&start);

    int expansions = 0;
    while (!open.Empty())
    {
        ++picks;
        PathNode* cur = open.PopBest();
        // An exact comparison: endPos must hold whole tile coordinates to be reached.
        if (cur->place.gridPos == endPos)
        {
            chain.clear();
            for (const PathNode* p = cur; p; p = p->parentNode)
                chain.push_back(p);
            std::reverse(chain.begin(), chain.end());
            // Drops the start node; a goal on the start tile leaves an empty chain, still passed
            // on as found.
            chain.erase(chain.begin());
            return Path::CreatePath(chain, true, area, smoothed);
        }

        for (int k = 0; k < 8; ++k)
        {
            Vec2 p = cur->place.gridPos + Vec2(Pathfinder::neighbours[size_t(k)]);
            bool straight = p.x == cur->place.gridPos.x || p.y == cur->place.gridPos.y;
            float stepCost = (straight ? 1.0f : 1.414f) + PathNode::turnCost;
            int index = area.IndexOf(p);
            if (index < 0)
                continue;
            if (PathNode* seen = allNodes[size_t(index)])
            {
                // A tile already expanded keeps its cost and parent; only open ones are improved.
                if (!seen->visited && cur->gCost + stepCost < seen->gCost)
                {
                    seen->gCost = cur->gCost + stepCost;
                    seen->parentNode = cur;
                    open.CostLowered(seen);
                }
                continue;
            }
            if (!area.IsFreeTile(p) || !area.CheckFreeAround(p))
                continue;
            PathNode& node = makeNode();
            node.place = grid.PlaceAt(p);
            node.parentNode = cur;
            node.gCost = cur->gCost + stepCost;
            node.hCost = heuristic(p, endPos);
            node.direction = k;
            open.Push(&node);
            allNodes[size_t(index)] = &node;
        }
        cur->visited = true;
        // The goal is tested when picked, so with a limit of 100 it must be among the first 100
        // picks.
        if (++expansions >= maxExpansions)
            break;
    }
    return Path::CreatePath({}, false, area, smoothed);
}

} // namespace qg
