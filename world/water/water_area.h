#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace qg
{

class ComponentRegistry;
class Material;

// A liquid surface over a set of layout cells: a flat mesh with a fixed sine
// wave along x, built once, whose texture scrolls in play.
class WaterArea : public Component
{
public:
    QG_COMPONENT(WaterArea)

    // Registers "WaterArea" with the wave and texture settings.
    static void RegisterComponent(ComponentRegistry& registry);

    float waveLength = 0.4f;
    float waveHeight = 0.05f;
    float waveSpeed = 2.0f;
    Vec2 textureSpeed{1.0f, 0.0f};
    int resolution = 2; // quads per cell edge
    int sinusAccuracy = 1000;
    float textureScale = 0.1f;
    float heightOffset = 1.0f;

    // Builds the surface over tiles (column, row) relative to the lowest
    // column xMin and row yMin, at height, onto the object's renderer.
    void generateMesh(const std::vector<Vec2>& tiles, int xMin, int yMin, float height);

    // Scrolls the kept material's main texture with the game clock.
    void Update() override;

    float Height() const { return height; }
    int TriCount() const { return triCount; }
    int VertCount() const { return vertCount; }

private:
    float height = 0.0f;
    int triCount = 0;
    int vertCount = 0;
    std::shared_ptr<Material> waterMaterial;
};

} // namespace qg
