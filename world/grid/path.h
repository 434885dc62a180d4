#pragma once

#include "engine/core/maths.h"

#include <vector>

namespace qg
{

class SearchArea;
class TerrainNodeView;
struct PathNode;

// A solved path: every tile of the found chain, and the smoothed chain that
// units walk. Waypoints are tile centres at terrain height.
class Path
{
public:
    Path() = default;

    // The waypoints at height 0; `smoothed` is scratch space for the
    // smoothing, kept by the caller between paths.
    static Path CreatePath(const std::vector<const PathNode*>& nodes, bool targetFound,
                           const SearchArea& area, std::vector<const PathNode*>& smoothed);
    static void SmoothPartOfPath(const std::vector<const PathNode*>& nodes, const SearchArea& area,
                                 std::vector<const PathNode*>& result);
    static bool isFreeSpace(const Vec2& start, const Vec2& target, const SearchArea& area);
    // Puts every waypoint on the ground.
    void SetHeights(const TerrainNodeView& terrain);

    bool targetFound = false;
    std::vector<Vec3> smoothedWaypoints;
    std::vector<Vec3> originalWaypoints;
};

} // namespace qg
