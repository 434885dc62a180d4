#include "world/terrain/terrain_node.h"

#include <cmath>

namespace qg
{

namespace
{

// Truncation towards zero that stays defined for any float.
int truncate(float v)
{
    if (std::isnan(v))
        return 0;
    return int(std::fmax(-1.0e9f, std::fmin(1.0e9f, v)));
}

} // namespace

Vec2 TerrainNode::World2Grid(const Vec3& worldPos)
{
    const int column = (truncate(worldPos.x) + 2) / 4;
    const int row = (truncate(worldPos.z) + 2) / 4;
    return Vec2(float(column), float(row));
}

} // namespace qg
