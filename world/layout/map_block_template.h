#pragma once

#include "world/definition/map_block_material.h"
#include "world/layout/map_cell.h"
#include "world/layout/side_array.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qg
{

// The recipe of one rectangular room. Per-side arrays are indexed by side:
// 0 lower y, 1 higher x, 2 higher y, 3 lower x.
class MapBlockTemplate
{
public:
    using SideInts = SideArray<int>;
    using SideFloats = SideArray<float>;
    using SideTypes = SideArray<MapCellType>;

    MapBlockTemplate(int width, int length);
    MapBlockTemplate(int width, int length, int r, int d);
    MapBlockTemplate(int width, int length, const SideInts& expandingReserved,
                     const SideInts& expandingDeeps);

    // A copy with per-side arrays of its own (a plain copy shares them).
    MapBlockTemplate DeepCopy() const;
    static std::vector<MapBlockTemplate> Clone(const std::vector<MapBlockTemplate>& templates);

    // Each setter gives every template the one array it is given, shared.
    static void SetConnectorChances(const SideFloats& chances, std::vector<MapBlockTemplate>& templates);
    static void SetConnectSize(int size, std::vector<MapBlockTemplate>& templates);
    static void SetBorderTypes(const SideTypes& types, std::vector<MapBlockTemplate>& templates);
    static void SetExpandingReserved(const SideInts& expand, std::vector<MapBlockTemplate>& templates);
    static void SetExpandingDeeps(const SideInts& expand, std::vector<MapBlockTemplate>& templates);
    static void SetOutlineDeeps(bool outline, std::vector<MapBlockTemplate>& templates);

    MapBlockMaterial material = MapBlockMaterial::Natural;
    bool isGate = false;
    bool isButtonBlock = false;
    bool isShrineBlock = false;
    bool isOccupied = true;
    int width = 0;
    int length = 0;
    bool connectOnOppositeFace = false;
    int maxChilds = 3;
    SideFloats connectorChances{1.0f, 1.0f, 1.0f, 1.0f};
    int connectSize = 0;
    int padding = 2;
    SideTypes borderTypes{};
    SideInts expandingReserved{};
    SideInts expandingDeeps{};
    bool outlineDeeps = true;
    float heightThreshold = 0.0f;
};

} // namespace qg
