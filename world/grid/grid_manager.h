#pragma once

#include "world/grid/grid.h"

#include <functional>
#include <mutex>

namespace qg
{

class GridOccupant;
class TerrainNodeView;

// Owns the walkability window and the lock that it shares with the path
// finder. Every write to the grid (re-centre, block, unblock) happens on the
// main thread under that lock; main-thread reads need no lock because only
// the main thread writes.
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
    // as acceptable. Does not lock: the path worker calls it under the lock.
    bool CheckEachTileInRadius(const Vec2& gridPos, float radius, const Vec2& rect,
                               const CheckTileHandler& handler, const GridOccupant* caller) const;
    // The free-tile check used by movement and the path finder.
    bool CheckFreeAround(const Vec2& gridPos, const GridOccupant* caller) const;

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

    std::mutex& PathLock() { return pathLock; }

private:
    void rectangleWalk(const Vec2& gridPos, const Vec2& rect, float heading, const TileHandler& handler,
                       GridOccupant* caller);

    float gridSize = 12.0f;
    Grid grid;
    Vec2 gridCenter{0.0f};
    const TerrainNodeView* terrain;
    std::mutex pathLock;
};

} // namespace qg
