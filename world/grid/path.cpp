/*
 * Turns a chain of path nodes into two lists of waypoints, the full chain and a shortened one.
 * Shortening joins nodes that have a free straight line between them, tested step by step against
 * the search area. SetHeights then fits both lists to the terrain, so it has to run after
 * CreatePath.
 */
#include "world/grid/path.h"

#include "world/grid/path_node.h"
#include "world/grid/path_query.h"
#include "world/grid/terrain_node_view.h"

#include <cmath>

namespace qg
{

// The smoothed vector is the caller's work space: its old content is dropped and its storage can
// serve the next path.
Path Path::CreatePath(const std::vector<const PathNode*>& nodes, bool targetFound, const SearchArea& area,
                      std::vector<const PathNode*>& smoothed)
{
    Path path;
    path.targetFound = targetFound;
    path.originalWaypoints.reserve(nodes.size());
    for (const PathNode* n : nodes)
        path.originalWaypoints.push_back(n->place.center);
    SmoothPartOfPath(nodes, area, smoothed);
    path.smoothedWaypoints.reserve(smoothed.size());
    for (const PathNode* n : smoothed)
        path.smoothedWaypoints.push_back(n->place.center);
    return path;
}

void Path::SmoothPartOfPath(const std::vector<const PathNode*>& nodes, const SearchArea& area,
                            std::vector<const PathNode*>& result)
{
    result.clear();
    if (nodes.empty())
        return;
    result.push_back(nodes[0]);
    size_t i = 0;
    while (i < nodes.size())
    {
        bool advanced = false;
        // Trying the farthest node first gives the longest jump. If node 0 of 6 sees no farther
        // than 3, and 3 sees 5, the result is 0, 3, 5.
        for (size_t j = nodes.size() - 1; j > i; --j)
            if (isFreeSpace(nodes[i]->place.gridPos, nodes[j]->place.gridPos, area))
            {
                result.push_back(nodes[j]);
                i = j;
                advanced = true;
                break;
            }
        // At the last node the inner loop has nothing to try, so this step ends the walk.
        if (!advanced)
            ++i;
    }
}

bool Path::isFreeSpace(const Vec2& start, const Vec2& target, const SearchArea& area)
{
    Vec2 d = target - start;
    // Equal points would otherwise divide zero by zero below.
    if (d == Vec2(0.0f))
        return true;
    // Stepping along the longer axis keeps the other axis to at most one tile per step. From (0,
    // 0) to (4, 2) it tests (0, 0), (1, 0.5), (2, 1) and (3, 1.5), but not the target.
    bool alongX = std::abs(d.x) > std::abs(d.y);
    float steps = alongX ? std::abs(d.x) : std::abs(d.y);
    for (float f = 0.0f; f < steps; f += 1.0f)
    {
        Vec2 point;
        if (alongX)
        {
            // For d = (-4, 2) the slope is -0.5, and s = -1 turns it into a rise of 0.5 per step.
            float s = d.x > 0 ? 1.0f : -1.0f;
            point = Vec2(start.x + f * s, start.y + (d.y / d.x) * f * s);
        }
        else
        {
            float s = d.y > 0 ? 1.0f : -1.0f;
            point = Vec2(start.x + (d.x / d.y) * f * s, start.y + f * s);
        }
        if (!area.CheckFreeAround(point))
            return false;
    }
    return true;
}

void Path::SetHeights(const TerrainNodeView& terrain)
{
    for (std::vector<Vec3>* list : {&originalWaypoints, &smoothedWaypoints})
        for (Vec3& w : *list)
            w.y = terrain.GroundHeightAt(w.x, w.z);
}

} // namespace qg
