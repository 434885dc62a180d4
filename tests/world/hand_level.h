#pragma once

// A level made by hand: one block whose ground is cells 1..width by
// 1..length, a ring of border cells around it, a row and column of Empty
// cells beyond, ground nodes at the cell centres. Nothing is drawn from the random generator.

#include "tests/world/test_levels.h"
#include "world/scenery/doodad_manager.h"
#include "world/terrain/terrain_node.h"

namespace qg::test
{

struct HandLevel
{
    std::unique_ptr<TestLevel> level = std::make_unique<TestLevel>("hand", [](TestLevel&) {});
    std::shared_ptr<LevelSection> section =
        std::make_shared<LevelSection>(0, -1, std::vector<MapBlockTemplate>{});
    std::shared_ptr<MapBlock> block;

    HandLevel(int width, int length, MapBlockMaterial material = MapBlockMaterial::Natural)
    {
        MapBlockTemplate t(width - 1, length - 1); // a template adds one cell each way
        t.material = material;
        block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(t), 0, 0);
        block->section = section.get();
        block->positionType = MapBlockPositionType::Start;
        section->blocks = {block};
        level->sections = {section};
        const int rows = length + 4, columns = width + 4;
        level->map = std::make_shared<MapGrid>(rows, columns);
        level->nodes = std::make_shared<TerrainNodeGrid>(rows, columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
            {
                const bool ground = block->baseRect.Contains(float(c), float(r));
                const bool ring = !ground && r <= length + 1 && c <= width + 1;
                if (ground || ring)
                    (*level->map)(r, c) =
                        MapCell(ground ? MapCellType::Reserved : MapCellType::BorderVisible, block.get());
                (*level->nodes)(r, c) = TerrainNode(
                    ground ? TerrainType::Ground : TerrainType::Cliff, nullptr,
                    Vec3(4.0f * float(c) - 2.0f, 0.0f, 4.0f * float(r) - 2.0f), Vec3(0, 1, 0), material);
            }
    }

    // A path down scenery-grid column x over the room's tiles.
    void AddPathColumn(float x)
    {
        for (int y = 4; y < 4 + 4 * int(block->groundRect.height); ++y)
            level->path.push_back(Vec2(x, float(y) + 0.5f));
    }

    // The scenery grid of this level after its ten passes.
    DoodadManager& BuildSceneryGrid(DoodadManager& grid)
    {
        grid.CreateDoodadMap(*level);
        for (int pass = 0; pass < 10; ++pass)
            grid.GenerateMap(pass);
        return grid;
    }

    MapCell& Cell(int column, int row) { return (*level->map)(row, column); }
    TerrainNode& Node(int column, int row) { return (*level->nodes)(row, column); }
};

} // namespace qg::test
