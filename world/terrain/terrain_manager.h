#pragma once

#include "core/context/call_site.h"
#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "world/grid/terrain_node_view.h"
#include "world/layout/map_cell.h"
#include "world/terrain/terrain_node.h"
#include "world/terrain/terrain_tile.h"

#include <memory>
#include <vector>

namespace qg
{

class Context;

// The run-time terrain service: holds the level's nodes, cells and tiles
// (shared with the level) and answers height, normal, node and tile at a
// world position. Positions off the grids are clamped to the nearest edge.
// The level context owns one.
class TerrainManager : public TerrainNodeView
{
public:
    struct DebugCube
    {
        Vec3 position;
        Color color;
    };

    // The scope's terrain; flat ground without grids (and a logged error at
    // the caller) when the scope has none.
    static const TerrainManager& Of(const Context& scope, CallSite where = CallSite());

    // No grids, tile size 4.
    TerrainManager();
    // Back to a fresh service in place, so references to it stay valid.
    void Reset();

    const TerrainTileGrid& Tiles() const { return *terrainTiles; }
    void SetTiles(std::shared_ptr<TerrainTileGrid> tiles);
    const TerrainNodeGrid& Nodes() const { return *nodes; }
    TerrainNodeGrid& Nodes() { return *nodes; }
    void SetNodes(std::shared_ptr<TerrainNodeGrid> grid);
    const MapGrid& MapCells() const { return *map; }
    void SetMapCells(std::shared_ptr<MapGrid> cells);
    int TileSize() const { return tileSize; }
    void SetTileSize(int size);
    int HalfTileSize() const { return halfTileSize; }

    // Null only while no node field is set.
    TerrainNode* NodeAt(const Vec3& worldPos) const;
    // Null only while no tile grid is set.
    TerrainTile* TileAt(const Vec3& position) const;
    bool IsOnMap(const Vec3& position) const;
    float HeightAt(const Vec3& position) const;
    Vec3 NormalAt(const Vec3& position) const;

    std::vector<DebugCube> DrawMapTypes() const;
    std::vector<DebugCube> DrawTerrainNodes() const;

    int NodeRows() const override { return nodes->Rows(); }
    int NodeColumns() const override { return nodes->Columns(); }
    bool IsGroundNode(int row, int column) const override;
    float GroundHeightAt(float x, float z) const override { return HeightAt(Vec3(x, 0.0f, z)); }

private:
    // The four corner nodes of the tile under (x, z), clamped to the node
    // field, and the position inside that tile.
    bool cornersAt(const Vec3& position, const TerrainNode* corners[4], float& u, float& v) const;

    std::shared_ptr<TerrainTileGrid> terrainTiles;
    std::shared_ptr<TerrainNodeGrid> nodes;
    std::shared_ptr<MapGrid> map;
    int tileSize = 4;
    int halfTileSize = 2;
};

} // namespace qg
