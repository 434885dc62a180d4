#pragma once

#include "engine/core/maths.h"
#include "world/layout/map_cell.h"

#include <string>
#include <vector>

namespace qg
{

class Context;
class GameObject;
class LevelAbstract;
class TerrainManager;

// Finds the connected areas of deep layout cells (with a one-cell rim) and
// puts one instance of the level's liquid template over each area that wins
// its chance. Lives for one call.
class WaterGenerator
{
public:
    struct Area
    {
        // Cells as (column, row), in the order they were added.
        std::vector<Vec2> tiles;
        // Inclusive bounds: rows (x) and columns (y) while collecting,
        // columns (x) and rows (y) once placed.
        int xMin = 0;
        int yMin = 0;
        int xMax = 0;
        int yMax = 0;

        bool Contains(int x, int y) const;
    };

    // Build step 16, on the scope's terrain.
    static void GenerateWaterAreas(LevelAbstract& level, const Context& scope);

    // The liquid template at path (below "Models/") from the asset library;
    // a stand-in surface when nothing serves it, kept in the scope's
    // stand-in cache (made anew each time without a scope).
    static GameObject* LiquidTemplate(const std::string& path, const Context* scope);

    WaterGenerator(LevelAbstract& level, const TerrainManager& terrain);

    // Collects the areas and, when the level has a liquid, places it.
    void Generate();

    const std::vector<Area>& Areas() const { return areas; }
    // The lowest terrain height at the cell corners inside the area (columns
    // and rows in x and y).
    static float SurfaceHeight(const Area& area, const TerrainManager& terrain);

private:
    void collectAreas();
    void grow(Area& area, int row, int column);
    bool takes(int row, int column) const;
    bool isDeep(int row, int column) const;
    bool hasDeepNeighbour(int row, int column) const;
    void placeLiquid();

    LevelAbstract& level;
    const TerrainManager& terrain;
    const MapGrid* map = nullptr;
    std::vector<bool> visited;
    std::vector<Area> areas;
};

} // namespace qg
