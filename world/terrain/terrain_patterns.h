#pragma once

#include "world/terrain/terrain_object.h"
#include "world/terrain/terrain_type.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qg
{

// A cliff or slope piece by the corner kinds it is made for, read as a ring
// (low x high z), (high x high z), (high x low z), (low x low z).
struct TerrainPattern
{
    std::string name;
    std::array<TerrainType, 4> corners;
};

class TerrainPatterns
{
public:
    // The 21 piece patterns in matching order.
    static const std::vector<TerrainPattern>& All();
    // The slope pieces that have a rail variant ("SlopeStraight" ...), and
    // the variant names.
    static bool HasRailVariant(std::string_view name);
    static const std::vector<std::string>& RailVariants();
    // The collider kind of a piece name; None for an unknown one.
    static TerrainObjectColliderType ColliderOf(std::string_view name, bool& known);
    // The corner mask painted in each of a texture's 16 blend tiles (tile
    // index % 4, index / 4), one flag per node in tile order.
    static const std::array<std::array<int, 4>, 16>& BlendTileMasks();
    // Whether ring matches pattern turned by rotation quarter turns.
    static bool Matches(const std::array<TerrainType, 4>& pattern, const std::array<TerrainType, 4>& ring,
                        int rotation);
};

} // namespace qg
