#pragma once

#include "engine/core/maths.h"
#include "world/grid/grid_array.h"
#include "world/layout/map_cell.h"

#include <climits>
#include <cmath>

namespace qg
{

class DoodadGroup;

// One scenery tile (1 by 1 world unit) of the build-time scenery grid. A tile
// whose protection level is the largest int is excluded: no scenery, wave or
// reachability passes through it.
class DoodadTile
{
public:
    static constexpr int EXCLUDED_LEVEL = INT_MAX;
    static constexpr float EXCLUDED_PROTECTION = 2147483648.0f;

    DoodadTile() = default;
    DoodadTile(const Vec2& position, const Vec2& gridPos, const MapCell& cell)
        : position(position), gridPos(gridPos), cell(cell)
    {
    }

    void Exclude()
    {
        protection = EXCLUDED_PROTECTION;
        protectionLevel = EXCLUDED_LEVEL;
    }
    bool IsExcluded() const { return protectionLevel == EXCLUDED_LEVEL; }
    // Inside the room: not excluded.
    bool IsProtected() const { return !IsExcluded(); }

    void actProtectionLevelNormal() { protectionLevel = int(std::nearbyint(protection)); }
    void actProtectionLevelHigh() { protectionLevel = int(std::ceil(protection)); }
    void actProtectionLevelLow() { protectionLevel = int(std::floor(protection)); }

    Vec2 Center() const { return position + Vec2(0.5f, 0.5f); }
    int ProtectionLevel() const { return protectionLevel; }
    float Protection() const { return protection; }
    void SetProtection(float value) { protection = value; }

    bool visited = false;
    Vec2 position{0.0f}; // world (x, z) of the low corner
    Vec2 gridPos{0.0f};
    MapCell cell;
    bool doodadPlaced = false;
    bool blockAllDoodads = false;
    bool reachable = false;
    bool reachabilityChecked = false;
    const DoodadGroup* placedGroup = nullptr;
    int protectionLevel = EXCLUDED_LEVEL;
    float protection = EXCLUDED_PROTECTION;
};

// The run-time copy of a scenery tile, kept through play.
struct DoodadInfo
{
    bool doodadPlaced = false;
    bool reachable = false;
    bool blockAllDoodads = false;
    int protectionLevel = 0;
    MapCellType cellType = MapCellType::Empty;
    Vec2 position{0.0f};

    Vec2 Center() const { return position + Vec2(0.5f, 0.5f); }
};

// The scenery grids are indexed [x, y]: Rows() is the width, Columns() the height.
template <typename T> using TileGrid = GridArray<T>;

} // namespace qg
