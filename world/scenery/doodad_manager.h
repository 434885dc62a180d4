#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "world/scenery/doodad_tile.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qg
{

class LevelAbstract;
class TerrainTexture;

// The scenery grid of the run: 4 by 4 tiles per layout cell, each with its
// protection (3 at the room's border, 0 on the path). Built in ten passes,
// one per build frame; scenery placement and monster placement read it, and
// at the end of the build a light copy (the info grid) is kept for play.
// The level context owns one.
class DoodadManager
{
public:
    static constexpr int maxProtection = 3;
    static constexpr int stdProtection = -1;
    static constexpr int resolution = 4;
    static constexpr float protectionFallPerTile = 0.4f;
    static constexpr float protectionRisePerTile = 0.2f;
    static constexpr int minReachabilitySize = 3;
    static const Vec2 worldOffset;
    // (dx, dy) in the order every pass visits them.
    static const std::array<glm::ivec2, 8> neighbours;

    // Keeps the level and a copy of its path (scenery-tile coordinates).
    void CreateDoodadMap(LevelAbstract& level);
    // Passes 0 to 9; other values do nothing.
    void GenerateMap(int generationStep);
    // Marks the areaSize by areaSize tiles around a world (x, z) as free of
    // scenery, painting the cells' nodes with groundTexture when given.
    void BlockArea(const Vec2& pos, int areaSize, const std::shared_ptr<TerrainTexture>& groundTexture);
    // Floods reachability out from the path; tiles already checked are kept.
    void Refactored_CalculateReachability();

    // Column 0 and row 0 count as outside.
    bool isInGrid(const Vec2& newPos) const;
    static Vec2 WorldToGrid(const Vec2& worldPos) { return worldPos + Vec2(4.0f, 4.0f); }
    // The tile at a grid position (truncated), or null outside the array.
    DoodadTile* TileAt(const Vec2& gridPos);
    DoodadTile* TileAt(int x, int y) { return doodadMap.Contains(x, y) ? &doodadMap(x, y) : nullptr; }
    const DoodadTile* TileAt(int x, int y) const
    {
        return doodadMap.Contains(x, y) ? &doodadMap(x, y) : nullptr;
    }
    // The info entry of a world position (x, z); null for Empty cells and
    // outside the grid.
    const DoodadInfo* InfoAt(const Vec2& worldPos) const;

    // A cube for the developer tools' debug drawer.
    struct DebugCube
    {
        Vec3 center{0.0f};
        float size = 0.7f;
        Color color;
    };
    // Info tiles of level 0 and up: red with a prop, blue when blocked, else
    // grey by level.
    std::vector<DebugCube> DrawDoodadGrid() const;
    // Info tiles by prop and cell type, the path tiles white.
    std::vector<DebugCube> DrawDoodadTypes() const;
    // Build tiles that are not excluded: white when reachable, else black.
    std::vector<DebugCube> DrawDoodadReachability() const;

    // Build step 19: the run-time copy, then the build data are dropped.
    void buildDataInfoMap();
    void Deconstruct();

    TileGrid<DoodadTile>& DoodadMap() { return doodadMap; }
    const TileGrid<std::optional<DoodadInfo>>& DoodadInfoMap() const { return doodadInfoMap; }
    const std::vector<DoodadTile*>& MapTiles() const { return mapTiles; }
    const std::vector<DoodadTile*>& RoomTiles() const { return roomTiles; }
    const std::vector<DoodadTile*>& Border() const { return border; }
    LevelAbstract* Level() const { return level; }
    int LevelWidth() const { return levelWidth; }
    int LevelHeight() const { return levelHeight; }
    int DebugTotalCalls() const { return debugTotalCalls_ReachabilityCheck; }

private:
    void newMap();
    void roomFlood();
    void excludeCliffs();
    void searchBorder();
    void protectFromBorder();
    void protectFromPath();
    void excludeDeepBorders();
    void resolveBorderErrors();
    void collectMapTiles();

    // One step of a wave from tile to neighbour over a step length; true
    // when the neighbour joins the next wave.
    using WaveStep = std::function<bool(const DoodadTile&, DoodadTile&, float)>;
    // Breadth first over the tiles in the grid that are not excluded.
    void spreadWave(std::vector<DoodadTile*> current, const WaveStep& relax);
    bool hasNeighbourCell(const DoodadTile& tile, MapCellType type) const;
    void Refactored_ReachabilityCheck(DoodadTile& tile);
    bool Refactored_IsTileReachable(const DoodadTile& tile) const;

    TileGrid<DoodadTile> doodadMap;
    TileGrid<std::optional<DoodadInfo>> doodadInfoMap;
    LevelAbstract* level = nullptr;
    std::vector<Vec2> levelPath;
    int levelWidth = 0;
    int levelHeight = 0;
    std::vector<DoodadTile*> mapTiles;
    std::vector<DoodadTile*> roomTiles;
    std::vector<DoodadTile*> border;
    std::deque<DoodadTile*> reachabilityQueue;
    int debugTotalCalls_ReachabilityCheck = 0;
};

} // namespace qg
