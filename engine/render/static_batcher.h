#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/render/mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qg
{

class Material;
class Renderer;
class World;

// Renderers marked static merged, in world space, into one mesh per
// material, shadow switches, layer and ground cell, so that thousands of
// terrain pieces draw in a few tens of calls. The merge is redone when a
// static renderer comes or goes, changes mesh or material, or its mesh
// changes; static objects are expected not to move.
class StaticBatcher
{
public:
    struct Batch
    {
        std::shared_ptr<Material> material;
        std::unique_ptr<Mesh> mesh;
        Bounds bounds;
        int layer = 0;
        bool castShadows = false;
        bool receiveShadows = false;
        size_t sourceCount = 0;
    };

    // Side of the square ground cells batches are split into (world units).
    static constexpr float CellSize = 128.0f;

    // Rebuilds when anything static of world changed; true when it did.
    bool Update(const World& world);
    const std::vector<Batch>& Batches() const { return batches; }
    bool Covers(const Renderer* renderer) const;

private:
    bool upToDate(const World& world) const;

    std::vector<Batch> batches;
    struct Source
    {
        const Renderer* renderer;
        const Mesh* mesh;
        uint64_t meshVersion;
    };
    std::vector<Source> sources;
    uint64_t builtVersion = 0;
    const World* builtWorld = nullptr;
};

} // namespace qg
