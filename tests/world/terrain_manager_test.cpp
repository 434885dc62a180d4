/*
 * Checks the height, normal, node and tile queries, the debug cubes and the coordinate conversions
 * on a field small enough to work out by hand. The fixture fills the nodes first, then builds
 * tiles that point into them, and hands both to a service of its own. Every fixture test starts
 * from a fresh set, so it may swap grids, change node flags or reset the service without touching
 * the others. The conversions at the end are static calls and need no fixture.
 */
#include "world/terrain/terrain_manager.h"
#include "world/terrain/world_coordinates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qg
{
namespace
{

// A node field of 3 rows and 4 columns with height 10 * row + column, and its
// tile grid.
class TerrainManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nodes = std::make_shared<TerrainNodeGrid>(3, 4);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
            {
                TerrainNode& n = (*nodes)(r, c);
                // Nodes stand 4 units apart starting at -2, so node (1, 2) is at x = 6, z = 2 with
                // height 12. No two nodes share a height, which makes a swap of row and column
                // show up.
                n.position = Vec3(4.0f * c - 2.0f, 10.0f * r + c, 4.0f * r - 2.0f);
                n.type = r == 1 ? TerrainType::Ground : TerrainType::Cliff;
                n.normal = Vec3(float(c), 1.0f, float(r));
            }
        tiles = std::make_shared<TerrainTileGrid>(2, 3);
        // The corners go low row first and, within a row, low column first. They are raw pointers
        // into the node grid, so that grid has to stay alive as long as the tiles are used.
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i)
                (*tiles)(j, i) = TerrainTile(
                    {&(*nodes)(j, i), &(*nodes)(j, i + 1), &(*nodes)(j + 1, i), &(*nodes)(j + 1, i + 1)}, i,
                    j, true);
        terrain().SetNodes(nodes);
        terrain().SetTiles(tiles);
    }
    TerrainManager& terrain() { return service; }
    float height(int r, int c) const { return (*nodes)(r, c).position.y; }

    std::shared_ptr<TerrainNodeGrid> nodes;
    std::shared_ptr<TerrainTileGrid> tiles;
    TerrainManager service;
};

TEST_F(TerrainManagerTest, HeightIsBilinearBetweenNodes)
{
    // Covers the last row and column too, where no further neighbour exists to blend with.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_FLOAT_EQ(terrain().HeightAt((*nodes)(r, c).position), height(r, c));
    // Tile (1, 0) has its centre at (4, 0): the mean of its four nodes.
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(4, 99, 0)),
                    (height(0, 1) + height(0, 2) + height(1, 1) + height(1, 2)) / 4);
    // Halfway along an edge between two nodes.
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(0, 0, -2)), (height(0, 0) + height(0, 1)) / 2);
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(2, 0, 0)), (height(0, 1) + height(1, 1)) / 2);
    // Normals blend the same way, without normalising.
    EXPECT_EQ(terrain().NormalAt(Vec3(4, 0, 0)), Vec3(1.5f, 1.0f, 0.5f));
}

TEST_F(TerrainManagerTest, TilesNodesAndBorders)
{
    // x = 2 lies on the border of tiles 0 and 1 and belongs to tile 1.
    EXPECT_EQ(terrain().TileAt(Vec3(2, 0, 0))->X(), 1);
    EXPECT_EQ(terrain().TileAt(Vec3(1.99f, 0, 0))->X(), 0);
    // z = 7 works out as tile row (7 + 2) / 4 = 2, one past the end, and the last row answers.
    EXPECT_EQ(terrain().TileAt(Vec3(5, 0, 7))->Y(), 1);
    // NodeAt truncates towards zero, TileAt rounds down: at x = -3 the node
    // column is 0 while the tile column -1 lies off the grid.
    EXPECT_EQ(TerrainNode::World2Grid(Vec3(-3, 0, 0)), Vec2(0, 0));
    // Column: (-3 + 2) / 4 = -0.25 truncates to 0. Row: (5 + 2) / 4 = 1.75 truncates to 1.
    EXPECT_EQ(terrain().NodeAt(Vec3(-3, 0, 5)), &(*nodes)(1, 0));
    EXPECT_EQ(WorldCoordinates::TileAt(-3, 0), glm::ivec2(-1, 0));
    EXPECT_FALSE(terrain().IsOnMap(Vec3(-3, 0, 0)));
    EXPECT_TRUE(terrain().IsOnMap(Vec3(-2, 0, -2)));
    // The upper border is exclusive: x = 10 gives tile column 3 of 0 to 2, although the last node
    // column stands exactly there.
    EXPECT_FALSE(terrain().IsOnMap(Vec3(10, 0, 0)));
    // The answer is the low corner of the tile, not the nearest node: 7.9 / 4 and 3.9 / 4 both
    // lose their fraction, giving column 1 and row 0.
    EXPECT_EQ(terrain().NodeAt(Vec3(5.9f, 0, 1.9f)), &(*nodes)(0, 1));
    EXPECT_EQ(terrain().NodeAt(Vec3(6, 0, 2)), &(*nodes)(1, 2));
    // World2Grid gives column before row, the reverse of the grid's own indexing.
    EXPECT_EQ(TerrainNode::World2Grid((*nodes)(2, 3).position), Vec2(3, 2));
    // The corner heights are 12, 13, 22 and 23.
    EXPECT_EQ((*tiles)(1, 2).LowestNode(), &(*nodes)(1, 2));
    EXPECT_TRUE(terrain().IsGroundNode(1, 3));
    EXPECT_FALSE(terrain().IsGroundNode(0, 3));
    // A row outside the grid is simply not ground; unlike the position queries, this one does not
    // fall back to the nearest row.
    EXPECT_FALSE(terrain().IsGroundNode(7, 3));
}

// Queries off the level answer for the nearest edge of the grids instead of
// reading outside them.
TEST_F(TerrainManagerTest, QueriesOffTheGridAreClamped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(-100, 0, -100)), height(0, 0));
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(1000, 0, 1000)), height(2, 3));
    // Each axis is clamped by itself: x goes to column 0 while z = 6 keeps its row 2.
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(-50, 0, 6)), height(2, 0));
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(inf, 0, -inf)), height(0, 3));
    EXPECT_TRUE(std::isfinite(terrain().HeightAt(Vec3(nan, 0, nan))));
    // 1e30 does not fit in an int, so clamping after the conversion would come too late.
    EXPECT_EQ(terrain().NodeAt(Vec3(-100, 0, 1e30f)), &(*nodes)(2, 0));
    // A NaN coordinate ends up in column 0, and the valid z still selects row 1.
    EXPECT_EQ(terrain().NodeAt(Vec3(nan, 0, 3)), &(*nodes)(1, 0));
    EXPECT_EQ(terrain().TileAt(Vec3(500, 0, -500)), &(*tiles)(0, 2));
    EXPECT_EQ(terrain().NormalAt(Vec3(1000, 0, -1000)), (*nodes)(0, 3).normal);

    // A field of one row still answers.
    auto strip = std::make_shared<TerrainNodeGrid>(1, 2);
    (*strip)(0, 0).position = Vec3(-2, 1, -2);
    (*strip)(0, 1).position = Vec3(2, 3, -2);
    // The old tiles stay in place, yet the height comes from the new nodes: the mean of 1 and 3,
    // with z = 40 pulled back to the single row.
    terrain().SetNodes(strip);
    EXPECT_FLOAT_EQ(terrain().HeightAt(Vec3(0, 0, 40)), 2.0f);
}

TEST_F(TerrainManagerTest, ResetEmptiesTheService)
{
    terrain().SetTileSize(6);
    EXPECT_EQ(terrain().HalfTileSize(), 3);
    // Besides dropping both grids, this restores the tile size of 4, and the half size follows it.
    terrain().Reset();
    EXPECT_TRUE(terrain().Tiles().Empty());
    EXPECT_TRUE(terrain().Nodes().Empty());
    EXPECT_EQ(terrain().TileSize(), 4);
    EXPECT_EQ(terrain().HalfTileSize(), 2);
    // With no nodes or tiles there is no edge to clamp to, so the lookups return null and the
    // height falls back to 0.
    EXPECT_EQ(terrain().NodeAt(Vec3(0)), nullptr);
    EXPECT_EQ(terrain().TileAt(Vec3(0)), nullptr);
    EXPECT_EQ(terrain().HeightAt(Vec3(3, 0, 3)), 0.0f);
    EXPECT_FALSE(terrain().IsOnMap(Vec3(0)));
}

TEST_F(TerrainManagerTest, DebugDrawingColoursNodesAndCells)
{
    (*nodes)(1, 1).isCenter = true;
    (*nodes)(1, 2).isOriginalPath = true;
    (*nodes)(1, 2).isCenter = true;
    (*nodes)(0, 0).type = TerrainType::Empty;
    (*nodes)(2, 2).debugColor = Color(0.1f, 0.2f, 0.3f);
    const auto cubes = terrain().DrawTerrainNodes();
    EXPECT_EQ(cubes.size(), 11u); // the empty node is skipped
    auto colourAt = [&](int r, int c)
    {
        // Cubes are found by position, since the skipped node shifts the list. They hang at y = 8
        // whatever the height of their node.
        for (const auto& cube : cubes)
            if (cube.position == Vec3(4.0f * c - 2, 8, 4.0f * r - 2))
                return cube.color;
        return Color::Clear();
    };
    EXPECT_EQ(colourAt(1, 0), Color::Black());
    EXPECT_EQ(colourAt(0, 1), Color::Blue());
    EXPECT_EQ(colourAt(1, 1), Color::Red());
    // A node that is both path and centre gets the path colour, so the path flag wins over the
    // centre flag.
    EXPECT_EQ(colourAt(1, 2), Color(1, 0, 1));
    // A debug colour set on the node replaces the blue of its cliff type.
    EXPECT_EQ(colourAt(2, 2), Color(0.1f, 0.2f, 0.3f));

    auto cells = std::make_shared<MapGrid>(3, 4);
    (*cells)(1, 1).type = MapCellType::Reserved;
    (*cells)(0, 1).type = MapCellType::BorderVisible;
    terrain().SetMapCells(cells);
    const auto mapCubes = terrain().DrawMapTypes();
    ASSERT_EQ(mapCubes.size(), 12u);
    // No cell is skipped here, so the index is row * 4 + column: 1 is cell (0, 1), 5 is (1, 1) and
    // 7 is (1, 3), which kept its default type.
    EXPECT_EQ(mapCubes[1].color, Color::Green());
    EXPECT_EQ(mapCubes[5].color, Color::Red()); // its node is a centre
    EXPECT_EQ(mapCubes[7].color, Color(0, 1, 1));
}

TEST(WorldCoordinates, Conversions)
{
    // Cells start at -4, so column 3 begins at 4 * 3 - 4 = 8 and row 2 at 4.
    EXPECT_EQ(WorldCoordinates::CellWorldRect(3, 2), Rect(8, 4, 4, 4));
    EXPECT_EQ(WorldCoordinates::CellCenter(3, 2), Vec2(10, 6));
    EXPECT_EQ(WorldCoordinates::CellRectToWorld(Rect(2, 1, 3, 2)), Rect(4, 0, 12, 8));
    struct Case
    {
        float x, z;
        glm::ivec2 cell, tile;
    } cases[] = {{10, 6, {3, 2}, {3, 2}},
                 {8, 4, {3, 2}, {2, 1}},
                 {-4, -0.5f, {0, 0}, {-1, 0}},
                 {1.99f, 2, {1, 1}, {0, 1}}};
    // Cells and tiles are both 4 wide but lie half a tile apart: x = 8 is cell (8 + 4) / 4 = 3 and
    // tile (8 + 2) / 4 = 2.5, rounded down to 2.
    for (const Case& c : cases)
    {
        EXPECT_EQ(WorldCoordinates::CellAt(c.x, c.z), c.cell) << c.x << "," << c.z;
        EXPECT_EQ(WorldCoordinates::TileAt(c.x, c.z), c.tile) << c.x << "," << c.z;
    }
    EXPECT_EQ(WorldCoordinates::TileCenter(2, 3), Vec2(8, 12));
    // Scenery tiles are 1 unit wide and count from the same -4 as the cells, so four of them span
    // a cell per axis.
    EXPECT_EQ(WorldCoordinates::WorldToSceneryTile(-4, 0.5f), Vec2(0, 4.5f));
    EXPECT_EQ(WorldCoordinates::SceneryTileCenter(0, 4), Vec2(-3.5f, 0.5f));
    EXPECT_EQ(WorldCoordinates::CellOfSceneryTile(3, 4), glm::ivec2(0, 1));
    EXPECT_EQ(WorldCoordinates::CellOfSceneryTile(7, 8), glm::ivec2(1, 2));
}

} // namespace
} // namespace qg
