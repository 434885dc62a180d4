/*
 * Turns a level's layout map into its node field. Noise, pulled towards block averages, becomes a
 * height stored in each map cell, and separate noise picks the natural and manmade textures. The
 * node step then reads those heights and texture maps, so it has to run after both. Normals come
 * at the very end, because they need the positions of neighbouring nodes.
 */
#include "world/terrain/terrain_generator.h"

#include "engine/core/log.h"
#include "world/definition/level_abstract.h"
#include "world/layout/level_section.h"
#include "world/layout/map_block.h"

#include <algorithm>

namespace qg
{

namespace
{

// Cell kinds without a case here, MapCellType::Border among them, become Empty.
TerrainType terrainTypeOf(MapCellType type)
{
    switch (type)
    {
    case MapCellType::Reserved:
        return TerrainType::Ground;
    case MapCellType::BorderHidden:
        return TerrainType::CliffDeep;
    case MapCellType::BorderVisible:
        return TerrainType::Cliff;
    default:
        return TerrainType::Empty;
    }
}

} // namespace

void TerrainGenerator::GenerateTerrain(LevelAbstract& level)
{
    if (!level.map)
    {
        LogError("Level has no map to make terrain from");
        level.map = std::make_shared<MapGrid>(4, 4);
    }
    TerrainGenerator generator(level);
    level.nodes = generator.Generate();
}

// Binds a reference to the map itself, so level.map must be set beforehand and must not be
// replaced while the generator is in use.
TerrainGenerator::TerrainGenerator(LevelAbstract& level)
    : level(level), map(*level.map), mapHeight(map.Rows()), mapWidth(map.Columns())
{
}

std::shared_ptr<TerrainNodeGrid> TerrainGenerator::Generate()
{
    GenerateHeightmap();
    texturemapNatural = GenerateTexturemap(level.naturalTextures);
    texturemapManmade = GenerateTexturemap(level.manmadeTextures);
    return CreateTerrainNodes();
}

void TerrainGenerator::GenerateHeightmap()
{
    NoiseGrid noise = PerlinNoise::GeneratePerlinNoise2D(PerlinNoise::GenerateNoise2D(mapWidth, mapHeight), 4,
                                                         level.heightPersistence);
    HeightWeighting(noise);
    // Noise of 0.5 lands at height 0, with lower values below it: a factor of 8 turns 0.75 into 2
    // and 0.25 into -2.
    for (int r = 0; r < mapHeight; ++r)
        for (int c = 0; c < mapWidth; ++c)
            map(r, c).height = level.heightFactor * (noise(r, c) - 0.5f);
}

// Works in two passes, because the blend overwrites noise and needs each block's finished average.
void TerrainGenerator::HeightWeighting(NoiseGrid& noise)
{
    for (const auto& section : level.sections)
    {
        for (const auto& block : section->blocks)
        {
            float sum = 0.0f;
            int count = 0;
            const int r0 = std::max(0, int(block->bounds.YMin())),
                      r1 = std::min(mapHeight, int(block->bounds.YMax()));
            const int c0 = std::max(0, int(block->bounds.XMin())),
                      c1 = std::min(mapWidth, int(block->bounds.XMax()));
            for (int r = r0; r < r1; ++r)
            {
                for (int c = c0; c < c1; ++c)
                {
                    // Bounds only narrow the search; a cell inside them that belongs to another
                    // block is not counted.
                    if (map(r, c).block == block.get())
                    {
                        sum += noise(r, c);
                        ++count;
                    }
                }
            }
            // A block without a cell of its own keeps its average of 0; no
            // cell reads it.
            if (count > 0)
                block->averageHeight = sum / float(count);
        }
    }
    for (int r = 0; r < mapHeight; ++r)
    {
        for (int c = 0; c < mapWidth; ++c)
        {
            const MapBlock* block = map(r, c).block;
            if (!block)
                continue;
            const float t = std::clamp(block->blockTemplate->heightThreshold, 0.0f, 1.0f);
            // A threshold of 0 keeps the noise and 1 flattens the block to its average. With noise
            // 0.9, average 0.5 and threshold 0.25 the cell gets 0.8.
            noise(r, c) = noise(r, c) + (block->averageHeight - noise(r, c)) * t;
        }
    }
}

TerrainGenerator::TextureMap
TerrainGenerator::GenerateTexturemap(const std::vector<std::shared_ptr<TerrainTexture>>& textures)
{
    NoiseGrid noise =
        PerlinNoise::GeneratePerlinNoise2D(PerlinNoise::GenerateNoise2D(mapWidth, mapHeight), 2, 0.5f);
    TextureMap result(mapHeight, mapWidth);
    for (int r = 0; r < mapHeight; ++r)
    {
        for (int c = 0; c < mapWidth; ++c)
        {
            // There is no early exit, so the last texture in the list that reaches the noise value
            // wins. With mapVal 1.0, 0.6 and 0.3 and noise 0.5, the first is set, the second
            // replaces it and the third fails. List order therefore matters, and a cell that none
            // reaches stays empty.
            for (const auto& texture : textures)
                if (texture && texture->mapVal >= noise(r, c))
                    result(r, c) = texture;
        }
    }
    return result;
}

std::shared_ptr<TerrainNodeGrid> TerrainGenerator::CreateTerrainNodes()
{
    auto nodes = std::make_shared<TerrainNodeGrid>(mapHeight, mapWidth);
    for (int r = 0; r < mapHeight; ++r)
    {
        for (int c = 0; c < mapWidth; ++c)
        {
            const MapCell& cell = map(r, c);
            const TerrainType type = terrainTypeOf(cell.type);
            const MapBlockMaterial material =
                cell.block ? cell.block->blockTemplate->material : MapBlockMaterial::None;
            std::shared_ptr<TerrainTexture> texture = level.baseTexture;
            if (type == TerrainType::Ground && material == MapBlockMaterial::Manmade)
                texture = texturemapManmade(r, c);
            else if (type == TerrainType::Ground && material == MapBlockMaterial::Natural)
                texture = texturemapNatural(r, c);
            // Nodes stand 4 units apart, starting at -2: column 0 is at x = -2, column 1 at x = 2.
            // TerrainNode::World2Grid relies on this layout to get back to the indices.
            const Vec3 position(4.0f * float(c) - 2.0f, cell.height, 4.0f * float(r) - 2.0f);
            (*nodes)(r, c) = TerrainNode(type, texture, position, Vec3(0, 1, 0), material);
        }
    }
    // Edge nodes lack a neighbour on some side and keep the upward normal given above. This is a
    // loop of its own because each normal reads nodes from the next row and column.
    for (int r = 1; r < mapHeight - 1; ++r)
        for (int c = 1; c < mapWidth - 1; ++c)
            (*nodes)(r, c).normal = CalculateNormal(*nodes, r, c);
    return nodes;
}

Vec3 TerrainGenerator::CalculateNormal(const TerrainNodeGrid& nodes, int row, int column) const
{
    const Vec3 p = nodes(row, column).position;
    const Vec3 adjacent[4] = {nodes(row, column - 1).position, nodes(row + 1, column).position,
                              nodes(row, column + 1).position, nodes(row - 1, column).position};
    Vec3 n(0.0f);
    // Sums the cross products of neighbouring edges, going round by -x, +z, +x, -z; the reverse
    // order would point the normal down. Each product adds 16 to y at this spacing, so the sum
    // cannot vanish. Ground rising 1 per column gives (-16, 64, 0) before normalising.
    for (int k = 0; k < 4; ++k)
        n += glm::cross(p - adjacent[k], p - adjacent[(k + 1) % 4]);
    return glm::normalize(n);
}

} // namespace qg
