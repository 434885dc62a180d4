/*
 * Stores a tile's nodes and grid position and picks the lowest node, skipping nulls; the first of
 * equals wins.
 */
#include "world/terrain/terrain_tile.h"

namespace qg
{

TerrainTile::TerrainTile(const std::array<TerrainNode*, 4>& nodes, int x, int y, bool /*walkable*/)
    : nodes(nodes), x(x), y(y)
{
    for (TerrainNode* node : nodes)
        if (node && (!lowestNode || node->position.y < lowestNode->position.y))
            lowestNode = node;
}

} // namespace qg
