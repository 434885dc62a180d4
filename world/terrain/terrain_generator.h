#pragma once

#include "world/grid/grid_array.h"
#include "world/layout/map_cell.h"
#include "world/terrain/perlin_noise.h"
#include "world/terrain/terrain_node.h"

#include <memory>
#include <vector>

namespace qg
{

class LevelAbstract;

// Gives every layout cell a height from octave noise and makes the level's
// node field: kind, material, texture, position and normal per cell.
class TerrainGenerator
{
public:
    using TextureMap = GridArray<std::shared_ptr<TerrainTexture>>;

    static void GenerateTerrain(LevelAbstract& level);

    explicit TerrainGenerator(LevelAbstract& level);
    std::shared_ptr<TerrainNodeGrid> Generate();

private:
    void GenerateHeightmap();
    void HeightWeighting(NoiseGrid& noise);
    TextureMap GenerateTexturemap(const std::vector<std::shared_ptr<TerrainTexture>>& textures);
    std::shared_ptr<TerrainNodeGrid> CreateTerrainNodes();
    Vec3 CalculateNormal(const TerrainNodeGrid& nodes, int row, int column) const;

    LevelAbstract& level;
    MapGrid& map;
    int mapHeight;
    int mapWidth;
    TextureMap texturemapNatural;
    TextureMap texturemapManmade;
};

} // namespace qg
