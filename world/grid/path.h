#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace qg
{

class GridManager;
class GridOccupant;
struct PathNode;

// A solved path: every tile of the found chain, and the smoothed chain that
// units walk. Waypoints are tile centres at terrain height.
class Path
{
public:
    Path() = default;

    static Path CreatePath(const std::vector<const PathNode*>& nodes, bool targetFound,
                           const GridOccupant* owner, const GridManager& gridManager);
    static std::vector<const PathNode*> SmoothPartOfPath(const std::vector<const PathNode*>& nodes,
                                                         const GridOccupant* owner,
                                                         const GridManager& gridManager);
    static bool isFreeSpace(const Vec2& start, const Vec2& target, const GridOccupant* owner,
                            const GridManager& gridManager);

    bool targetFound = false;
    std::vector<Vec3> smoothedWaypoints;
    std::vector<Vec3> originalWaypoints;
};

} // namespace qg
