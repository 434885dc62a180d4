#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "world/definition/map_block_material.h"
#include "world/grid/grid_array.h"
#include "world/terrain/terrain_texture.h"
#include "world/terrain/terrain_type.h"

#include <memory>

namespace qg
{

// One terrain point per layout cell, at the cell's centre.
class TerrainNode
{
public:
    TerrainNode() = default;
    TerrainNode(TerrainType type, std::shared_ptr<TerrainTexture> texture, const Vec3& position,
                const Vec3& normal, MapBlockMaterial material)
        : type(type), texture(std::move(texture)), material(material), position(position), normal(normal)
    {
    }

    // Node indices (column, row) of a world position: (trunc(x) + 2) / 4 and
    // (trunc(z) + 2) / 4, both divisions cutting towards zero.
    static Vec2 World2Grid(const Vec3& worldPos);
    Vec2 GridPos() const { return World2Grid(position); }

    TerrainType type = TerrainType::Empty;
    std::shared_ptr<TerrainTexture> texture;
    MapBlockMaterial material = MapBlockMaterial::None;
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    bool isPath = false;
    bool isOriginalPath = false;
    bool isCenter = false;
    bool denyPerforate = false;
    Color debugColor = Color::Clear();
};

using TerrainNodeGrid = GridArray<TerrainNode>;

} // namespace qg
