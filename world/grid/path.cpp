#include "world/grid/path.h"

#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"
#include "world/terrain/terrain_node_view.h"

#include <cmath>

namespace qg
{

namespace
{
Vec3 waypoint(const PathNode* node, const GridManager& gridManager)
{
    Vec3 c = node->tile.center;
    if (const TerrainNodeView* terrain = gridManager.Terrain())
        c.y = terrain->GroundHeightAt(c.x, c.z);
    return c;
}
} // namespace

Path Path::CreatePath(const std::vector<const PathNode*>& nodes, bool targetFound, const GridOccupant* owner,
                      const GridManager& gridManager)
{
    Path path;
    path.targetFound = targetFound;
    for (const PathNode* n : nodes)
        path.originalWaypoints.push_back(waypoint(n, gridManager));
    for (const PathNode* n : SmoothPartOfPath(nodes, owner, gridManager))
        path.smoothedWaypoints.push_back(waypoint(n, gridManager));
    return path;
}

std::vector<const PathNode*> Path::SmoothPartOfPath(const std::vector<const PathNode*>& nodes,
                                                    const GridOccupant* owner, const GridManager& gridManager)
{
    std::vector<const PathNode*> result;
    if (nodes.empty())
        return result;
    result.push_back(nodes[0]);
    size_t i = 0;
    while (i < nodes.size())
    {
        bool advanced = false;
        for (size_t j = nodes.size() - 1; j > i; --j)
            if (isFreeSpace(nodes[i]->tile.gridPos, nodes[j]->tile.gridPos, owner, gridManager))
            {
                result.push_back(nodes[j]);
                i = j;
                advanced = true;
                break;
            }
        if (!advanced)
            ++i;
    }
    return result;
}

bool Path::isFreeSpace(const Vec2& start, const Vec2& target, const GridOccupant* owner,
                       const GridManager& gridManager)
{
    Vec2 d = target - start;
    if (d == Vec2(0.0f))
        return true;
    bool alongX = std::abs(d.x) > std::abs(d.y);
    float steps = alongX ? std::abs(d.x) : std::abs(d.y);
    for (float f = 0.0f; f < steps; f += 1.0f)
    {
        Vec2 point;
        if (alongX)
        {
            float s = d.x > 0 ? 1.0f : -1.0f;
            point = Vec2(start.x + f * s, start.y + (d.y / d.x) * f * s);
        }
        else
        {
            float s = d.y > 0 ? 1.0f : -1.0f;
            point = Vec2(start.x + (d.x / d.y) * f * s, start.y + f * s);
        }
        if (!gridManager.CheckFreeAround(point, owner))
            return false;
    }
    return true;
}

} // namespace qg
