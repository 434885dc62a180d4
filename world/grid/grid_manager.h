#pragma once

#include "world/grid/grid.h"

#include <functional>
#include <vector>

namespace qg
{

class GridOccupant;
class TerrainNodeView;

// Owns the walkability window. Only the main thread reads and writes it: the
// path finder's worker searches a copy, so nothing here waits for a search.
class GridManager
{
public:
    using TileHandler = std::function<void(const Vec2& gridPos, GridOccupant* caller)>;
    using CheckTileHandler = std::function<bool(const Vec2& gridPos, const GridOccupant* caller)>;

    static constexpr float tileSize = 0.4f;
    static constexpr float halfTile = 0.2f;
    static constexpr float sqrt2 = 1.41421f;

    explicit GridManager(const TerrainNodeView* terrain = nullptr);

    void SetTerrain(const TerrainNodeView* view) { terrain = view; }
    const TerrainNodeView* Terrain() const { return terrain; }

    void CreateNewGrid(const Vec2& centerGridPos);
    void ForEachTileInRadius(const Vec2& gridPos, float radius, const Vec2& rect, const TileHandler& handler,
                             GridOccupant* caller);
    void BlockEachTile(GridOccupant* caller);
    // Walks the disc of radius + halfTile; positions outside the window count
    // as acceptable.
    bool CheckEachTileInRadius(const Vec2& gridPos, float radius, const Vec2& rect,
                               const CheckTileHandler& handler, const GridOccupant* caller) const;
    // The offsets that walk visits for a radius, in its order.
    static void DiscOffsets(float radius, std::vector<Vec2>& offsets);
    // Footprint handlers that units pass to ForEachTileInRadius.
    TileHandler BlockHandler();
    TileHandler UnblockHandler();

    static Vec2 WorldToGridInt(const Vec3& world);
    static Vec2 WorldToGrid(const Vec3& world);
    int TilesPerRow() const { return int(gridSize / tileSize); }
    Grid& GetGrid() { return grid; }
    const Grid& GetGrid() const { return grid; }
    const Vec2& GridCenter() const { return gridCenter; }
    float GridSize() const { return gridSize; }

private:
    void rectangleWalk(const Vec2& gridPos, const Vec2& rect, float heading, const TileHandler& handler,
                       GridOccupant* caller);

    float gridSize = 12.0f;
    Grid grid;
    Vec2 gridCenter{0.0f};
    const TerrainNodeView* terrain;
};

} // namespace qg
