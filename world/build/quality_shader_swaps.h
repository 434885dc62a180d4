#pragma once

#include "core/records/options.h"
#include "engine/render/gpu/shader.h"

#include <vector>

namespace qg
{

class World;

// The cheaper shaders the frame-rate watch puts on the level's scenery when
// the quality drops to Low. Both do nothing at any other quality.

// Foliage below "Doodads": "Custom/Foliage" becomes "Custom/SimpleTint",
// "Custom/FoliageTrees" becomes "Custom/AlphaShader".
void SwapFoliageShaders(World& world, Options::Quality quality);
// The ground under "Terrain2Layer" gets "Terrain/GroundShader2Pass", the one
// under "Terrain4Layer" "Terrain/GroundShader3Pass".
void SwapTerrainShaders(World& world, Options::Quality quality);
// The shader switches these swaps make in the levels' scenery, which the
// renderer readies beforehand.
const std::vector<ShaderSwitch>& LowQualitySceneryShaderSwitches();

} // namespace qg
