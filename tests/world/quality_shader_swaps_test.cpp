/*
 * Builds small scenes with one material per case, runs the foliage and terrain shader swaps at
 * three quality levels and compares the shader names afterwards. The same case table then yields
 * the switches expected from LowQualitySceneryShaderSwitches, so the swaps and that list are held
 * to each other.
 */
#include "world/build/quality_shader_swaps.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

// Hangs a new piece under the named parent, which is created on first use and then shared by later
// cases. The returned material is the one set on the renderer, so a test sees a swap through it
// only if the swap changes that material in place.
std::shared_ptr<Material> drawn(World& world, const char* parent, const char* shader)
{
    GameObject* root = world.Find(parent);
    if (!root)
        root = world.CreateObject(parent);
    GameObject* child = world.CreateObject("Piece", &root->GetTransform());
    auto material = Material::Create(shader);
    child->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return material;
}

TEST(QualityShaderSwaps, OnlyLowQualityGetsTheCheapShaders)
{
    struct Case
    {
        const char* parent;
        const char* shader;
        const char* atLow;
    };
    const Case cases[] = {
        {"Doodads", "Custom/Foliage", "Custom/SimpleTint"},
        {"Doodads", "Custom/FoliageTrees", "Custom/AlphaShader"},
        {"Doodads", "VertexLit", "VertexLit"},
        {"Terrain2Layer", "Terrain/GroundShaderAO", "Terrain/GroundShader2Pass"},
        {"Terrain4Layer", "Terrain/GroundShaderAO3Pass", "Terrain/GroundShader3Pass"},
        {"Elsewhere", "Custom/Foliage", "Custom/Foliage"},
    };
    for (Options::Quality quality :
         {Options::Quality::Low, Options::Quality::High, Options::Quality::Fantastic})
    {
        World world;
        std::vector<std::shared_ptr<Material>> materials;
        for (const Case& c : cases)
            materials.push_back(drawn(world, c.parent, c.shader));
        SwapFoliageShaders(world, quality);
        SwapTerrainShaders(world, quality);
        for (size_t i = 0; i < std::size(cases); ++i)
        {
            const char* expected = quality == Options::Quality::Low ? cases[i].atLow : cases[i].shader;
            EXPECT_EQ(materials[i]->GetShader().Name(), expected)
                << cases[i].parent << " " << cases[i].shader << " at " << Options::QualityName(quality);
        }
    }
    // The renderer readies each switch the swaps make, and no other.
    std::vector<std::pair<std::string, std::string>> made, readied;
    // Rows whose shader stays the same at low quality drop out, which leaves four pairs. Vectors
    // compare in order, so the list of switches has to follow the order of the case table.
    for (const Case& c : cases)
        if (std::string(c.shader) != c.atLow && std::string(c.parent) != "Elsewhere")
            made.emplace_back(c.shader, c.atLow);
    for (const ShaderSwitch& s : LowQualitySceneryShaderSwitches())
        readied.emplace_back(s.from, s.to);
    EXPECT_EQ(readied, made);
    // A scene without the objects is left alone.
    World empty;
    SwapFoliageShaders(empty, Options::Quality::Low);
    SwapTerrainShaders(empty, Options::Quality::Low);
}

} // namespace
} // namespace qg::test
