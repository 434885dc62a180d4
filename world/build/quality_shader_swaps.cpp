/*
 * Puts cheaper shaders on a level's foliage and ground when the quality is Low. The objects are
 * found by name in the world, and the swap changes shared materials in place, so other renderers
 * using the same material change too. Nothing here switches the shaders back.
 */
#include "world/build/quality_shader_swaps.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/resources/material.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

namespace
{
void setSharedShaders(const GameObject& root, std::string_view shaderName)
{
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        if (const auto& material = renderer->SharedMaterial())
            material->SetShader(shaderName);
}
} // namespace

void SwapFoliageShaders(World& world, Options::Quality quality)
{
    if (quality != Options::Quality::Low)
        return;
    GameObject* doodads = world.Find("Doodads");
    if (!doodads)
        return;
    for (MeshRenderer* renderer : doodads->GetComponentsInChildren<MeshRenderer>(true))
    {
        const auto& material = renderer->SharedMaterial();
        if (!material)
            continue;
        // A material shared by several renderers is switched on the first visit; later visits read
        // the new name and match neither branch.
        const std::string_view shader = material->GetShader().Name();
        if (shader == "Custom/Foliage")
            material->SetShader("Custom/SimpleTint");
        else if (shader == "Custom/FoliageTrees")
            material->SetShader("Custom/AlphaShader");
    }
}

void SwapTerrainShaders(World& world, Options::Quality quality)
{
    if (quality != Options::Quality::Low)
        return;
    if (GameObject* twoLayers = world.Find("Terrain2Layer"))
        setSharedShaders(*twoLayers, "Terrain/GroundShader2Pass");
    if (GameObject* fourLayers = world.Find("Terrain4Layer"))
        setSharedShaders(*fourLayers, "Terrain/GroundShader3Pass");
}

// Repeats the shader names used in the swaps above, so a name changed there has to be changed here
// too. SwapTerrainShaders() sets its shaders without checking the old ones.
const std::vector<ShaderSwitch>& LowQualitySceneryShaderSwitches()
{
    // The ground of the higher qualities carries the baked occlusion.
    static const std::vector<ShaderSwitch> switches{
        {"Custom/Foliage", "Custom/SimpleTint"},
        {"Custom/FoliageTrees", "Custom/AlphaShader"},
        {"Terrain/GroundShaderAO", "Terrain/GroundShader2Pass"},
        {"Terrain/GroundShaderAO3Pass", "Terrain/GroundShader3Pass"},
    };
    return switches;
}

} // namespace qg
