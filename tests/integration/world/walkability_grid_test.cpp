/*
 * Checks the grid of tiles laid around a centre point: how positions map to tiles, which tiles a
 * unit's footprint blocks, who may walk on a blocked tile and how terrain nodes mark cliffs. The
 * usual path is to create a GridManager, call CreateNewGrid to place the window, block tiles
 * through the grid or a handler, then read them back. FakeTerrain feeds chosen cliffs into that
 * layout, and RefusingUnit exposes when a body's own rule is asked. Blocks belong to one layout,
 * so a test that lays the grid out again must block its tiles anew.
 */
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "integration/world/test_bodies.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/grid_pos.h"
#include "world/grid/terrain_node_view.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// A node field where listed nodes are cliffs.
class FakeTerrain : public TerrainNodeView
{
public:
    int rows = 40, columns = 40;
    std::vector<glm::ivec2> cliffs; // (column, row)
    int NodeRows() const override { return rows; }
    int NodeColumns() const override { return columns; }
    bool IsGroundNode(int row, int column) const override
    {
        for (auto& c : cliffs)
            if (c.x == column && c.y == row)
                return false;
        // Unlisted nodes count as ground, even those outside rows and columns, so staying within
        // the field is up to the caller.
        return true;
    }
    float GroundHeightAt(float, float) const override { return 0.0f; }
};

// Turns down each tile it is asked about, so a tile that is still free for it proves the rule was
// not consulted.
struct RefusingUnit : StandingObject
{
    bool tileIsFreeCondition(const Tile&) const override { return false; }
};

// Walks 30 by 30 whole-tile offsets from the window's start, which all lie inside it. A block that
// falls outside the window is not counted.
int blockedCount(const GridManager& gm)
{
    int n = 0;
    const Grid& g = gm.GetGrid();
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            n += g.GetTileAt(g.Start() + Vec2(float(x), float(y))).blocked ? 1 : 0;
    return n;
}

// An offset counts as inside when both parts lie strictly between -1 and 30. So -0.5 passes
// although it is left of the start, while exactly -1 or 30 fails.
TEST(WalkabilityGrid, WindowEdgesAreStrict)
{
    GridManager gm;
    gm.CreateNewGrid(Vec2(50, 50)); // start (35, 35)
    const Grid& g = gm.GetGrid();
    struct Case
    {
        Vec2 relative;
        bool inside;
    } cases[] = {{{-1, 0}, false},   {{0, -1}, false},       {{30, 0}, false}, {{0, 30}, false},
                 {{-0.5f, 0}, true}, {{29.9f, 29.9f}, true}, {{0, 0}, true}};
    for (auto& c : cases)
        EXPECT_EQ(g.IsInGrid(g.Start() + c.relative), c.inside) << c.relative.x << "," << c.relative.y;
    // Offsets are cut toward zero, not floored: -0.5 becomes column 0, so x 34.5 lands on tile 35.
    EXPECT_EQ(g.GetTileAt(g.Start() + Vec2(-0.5f, 3)).gridPos, Vec2(35, 38));
}

// Tiles are 0.4 wide: tile (12, 7) has its low corner at 12 * 0.4 = 4.8 and 7 * 0.4 = 2.8, and its
// centre lies 0.2 further on each axis.
TEST(WalkabilityGrid, TileCoordinates)
{
    GridManager gm;
    gm.CreateNewGrid(Vec2(20, 20));
    Tile t = gm.GetGrid().GetTileAt(Vec2(12, 7));
    EXPECT_FLOAT_EQ(t.worldPos.x, 4.8f);
    EXPECT_FLOAT_EQ(t.worldPos.z, 2.8f);
    EXPECT_FLOAT_EQ(t.center.x, 5.0f);
    EXPECT_FLOAT_EQ(t.center.z, 3.0f);
    // Nearest node to the low corner: round(4.8 / 4 + 0.5) = 2, round(2.8 / 4 + 0.5) = 1.
    EXPECT_EQ(t.nodePos, glm::ivec2(2, 1));
    // Division by 0.4 is cut toward zero: -0.5 gives -1.25 and then -1, where flooring would give
    // -2; 0.79 gives 1.975 and then 1. The height of 3 plays no part.
    EXPECT_EQ(GridManager::WorldToGridInt(Vec3(-0.5f, 3, 0.79f)), Vec2(-1, 1));
}

// Sizes are odd because the footprint reaches equally far on both sides of its middle tile. Radius
// 0.8 reaches two tiles each way, giving 5 by 5. A non-zero rect takes the place of the radius:
// 2.0 by 0.8 gives 5 by 3. Headings 90 and 270 swap the sides, while 45 and 135 leave them as they
// are.
TEST(WalkabilityGrid, Footprints)
{
    struct Case
    {
        float radius;
        Vec2 rect;
        float heading;
        int columns, rows;
    } cases[] = {
        {0.3f, {0, 0}, 0, 1, 1},         {0.8f, {0, 0}, 0, 5, 5},         {0.5f, {2.0f, 0.8f}, 0, 5, 3},
        {0.5f, {2.0f, 0.8f}, 90, 3, 5},  {0.5f, {2.0f, 0.8f}, 270, 3, 5}, {0.5f, {2.0f, 0.8f}, 45, 5, 3},
        {0.5f, {2.0f, 0.8f}, 135, 5, 3},
    };
    for (auto& c : cases)
    {
        World world;
        GridManager gm;
        gm.CreateNewGrid(Vec2(50, 50));
        auto* unit = test::AddBody(world, "unit");
        unit->GetTransform()->SetRotation(YawRotation(c.heading));
        unit->gridRadius = c.radius;
        unit->gridRect = c.rect;
        // BlockEachTile below is handed nothing but the unit, so position, radius and rect have to
        // be set on the unit itself as well.
        unit->gridPos = Vec2(50, 50);
        gm.ForEachTileInRadius(unit->gridPos, c.radius, c.rect, gm.BlockHandler(), unit);
        EXPECT_EQ(blockedCount(gm), c.columns * c.rows) << "radius " << c.radius << " heading " << c.heading;
        const Grid& g = gm.GetGrid();
        // Integer halves give the reach from the middle tile: 5 columns reach 2, 3 rows reach 1.
        // The far corner must be blocked and the next tile on each axis free, which together with
        // the count fixes the shape.
        int hx = c.columns / 2, hy = c.rows / 2;
        EXPECT_TRUE(g.GetTileAt(Vec2(50 + hx, 50 + hy)).blocked);
        EXPECT_FALSE(g.GetTileAt(Vec2(50 + hx + 1, 50)).blocked);
        EXPECT_FALSE(g.GetTileAt(Vec2(50, 50 + hy + 1)).blocked);
        // BlockEachTile walks the same footprint.
        gm.ForEachTileInRadius(unit->gridPos, c.radius, c.rect, gm.UnblockHandler(), unit);
        EXPECT_EQ(blockedCount(gm), 0);
        gm.BlockEachTile(unit);
        EXPECT_EQ(blockedCount(gm), c.columns * c.rows);
    }
}

// The window around (50, 50) ends at column 64 and the unit stands at column 110, so its footprint
// must leave no blocked tile behind.
TEST(WalkabilityGrid, FarFootprintIsSkipped)
{
    World world;
    GridManager gm;
    gm.CreateNewGrid(Vec2(50, 50));
    auto* unit = test::AddBody(world, "unit");
    // Just inside the window's edge, but beyond the distance guard diagonally.
    unit->gridPos = Vec2(50 + 60, 50);
    gm.ForEachTileInRadius(unit->gridPos, 0.8f, Vec2(0), gm.BlockHandler(), unit);
    EXPECT_EQ(blockedCount(gm), 0);
}

// A tile has one owner. A second block does not replace it, and an unblock by anyone else is
// ignored. The second unit's claim is not remembered either: when the owner leaves, the tile is
// free.
TEST(WalkabilityGrid, OverlappingUnitsKeepTheFirstBlocker)
{
    World world;
    GridManager gm;
    gm.CreateNewGrid(Vec2(50, 50));
    auto* first = test::AddBody(world, "a");
    auto* second = test::AddBody(world, "b");
    Grid& g = gm.GetGrid();
    Vec2 p(50, 50);
    g.BlockTile(p, first);
    g.BlockTile(p, second);
    EXPECT_EQ(g.GetTileAt(p).Owner(), first);
    g.UnblockTile(p, second);
    EXPECT_TRUE(g.GetTileAt(p).blocked);
    g.UnblockTile(p, first);
    EXPECT_FALSE(g.GetTileAt(p).blocked);
}

TEST(WalkabilityGrid, FreeTileRules)
{
    World world;
    FakeTerrain terrain;
    // Tile (10, 10): low corner (4, 4) -> node (round(1.5), round(1.5)) = (2, 2).
    terrain.cliffs.push_back({2, 2});
    // The terrain is declared before the manager that gets its address, so it is destroyed after
    // it.
    GridManager gm(&terrain);
    gm.CreateNewGrid(Vec2(15, 15));
    Grid& g = gm.GetGrid();
    Vec2 cliff(10, 10);
    ASSERT_TRUE(g.GetTileAt(cliff).permaBlocked);

    auto* plain = test::AddBody(world, "plain");
    auto* strict = test::AddBody<RefusingUnit>(world, "strict");
    auto* other = test::AddBody(world, "other");
    // An unblocked cliff tile is free for everyone: the grid is terrain-blind here.
    EXPECT_TRUE(g.IsFreeTile(cliff, plain));
    // Even the refusing unit gets this tile, since its rule is not asked while nothing blocks the
    // tile.
    EXPECT_TRUE(g.IsFreeTile(cliff, strict));
    g.BlockTile(cliff, other);
    EXPECT_TRUE(g.IsFreeTile(cliff, plain));   // body's own rule: free
    EXPECT_FALSE(g.IsFreeTile(cliff, strict)); // caller's own rule
    EXPECT_TRUE(g.IsFreeTile(cliff, other));   // its own block
    // One column before the start is offset -1, just outside the window, and such a tile is never
    // free.
    EXPECT_FALSE(g.IsFreeTile(g.Start() - Vec2(1, 0), plain));
}

// The field has nodes 0 and 1 on each axis, all cliffs. Tile 14 starts at 5.6, and round(5.6 / 4 +
// 0.5) = 2 is already past the end; tile -14 gives round(-0.9) = -1.
TEST(WalkabilityGrid, NodesOutsideTheFieldAreNotTerrainBlocked)
{
    FakeTerrain terrain;
    terrain.rows = terrain.columns = 2;
    terrain.cliffs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    GridManager gm(&terrain);
    gm.CreateNewGrid(Vec2(0, 0));
    EXPECT_TRUE(gm.GetGrid().GetTileAt(Vec2(0, 0)).permaBlocked);      // node (1, 1)
    EXPECT_FALSE(gm.GetGrid().GetTileAt(Vec2(-14, -14)).permaBlocked); // node (-1, -1)
    EXPECT_FALSE(gm.GetGrid().GetTileAt(Vec2(14, 14)).permaBlocked);   // node (2, 2)
}

// A search reads the window through its layout and the list of blocked
// tiles: both must tell every tile as the window holds it, before the first
// layout, with cliffs, off-centre windows and units coming and going.
TEST(WalkabilityGrid, LayoutAndBlockedListMatchTheTiles)
{
    World world;
    FakeTerrain terrain;
    terrain.cliffs = {{2, 2}, {3, 2}, {5, 9}};
    GridManager gm(&terrain);
    Grid& g = gm.GetGrid();
    auto* unit = test::AddBody(world, "unit");
    const auto expectMatch = [&](const char* when)
    {
        for (int x = 0; x < Grid::TilesPerRow; ++x)
            for (int y = 0; y < Grid::TilesPerRow; ++y)
            {
                SCOPED_TRACE(testing::Message() << when << ", tile " << x << ", " << y);
                const Tile& held = g.TileAt(x, y);
                const Tile laid = g.Layout().TileAt(x, y);
                EXPECT_EQ(laid.size, held.size);
                EXPECT_EQ(laid.gridPos, held.gridPos);
                EXPECT_EQ(laid.worldPos, held.worldPos);
                EXPECT_EQ(laid.center, held.center);
                EXPECT_EQ(laid.nodePos, held.nodePos);
                EXPECT_EQ(laid.permaBlocked, held.permaBlocked);
                EXPECT_FALSE(laid.blocked);
                // The bit index runs through a column's rows first: tile (0, 29) is bit 29, and
                // tile (1, 0) follows the whole first column.
                EXPECT_EQ(g.BlockedTiles().test(size_t(x * Grid::TilesPerRow + y)), held.blocked);
                // The middle of the tile keeps the lookup away from its borders, where rounding
                // could pick a neighbour.
                const Vec2 inside = held.gridPos + Vec2(0.5f, 0.5f);
                if (g.IsInGrid(inside))
                {
                    const Tile found = g.GetTileAt(inside);
                    EXPECT_EQ(g.Layout().PlaceAt(inside).gridPos, found.gridPos);
                    EXPECT_EQ(g.Layout().PlaceAt(inside).center, found.center);
                }
            }
    };
    expectMatch("never laid out");
    gm.CreateNewGrid(Vec2(15, 15));
    // The window now covers tiles 0 to 29, so two blocks sit in opposite corners, and the one at
    // (-3, 4) must set no bit.
    for (Vec2 p : {Vec2(10, 10), Vec2(0, 29), Vec2(29, 0), Vec2(-3, 4)}) // the last one outside
        g.BlockTile(p, unit);
    g.UnblockTile(Vec2(0, 29), unit);
    expectMatch("laid out with blocks");
    gm.CreateNewGrid(Vec2(23.5f, 8.25f));
    g.BlockTile(Vec2(30, 7), unit);
    expectMatch("laid out again off the tile centres");
}

// A null owner is reported but the tile is blocked all the same. Moving the centre by a single
// tile drops every block, even for tiles that both windows share.
TEST(WalkabilityGrid, RecentreDropsBlocksAndNullOwnerIsLogged)
{
    GridManager gm;
    gm.CreateNewGrid(Vec2(50, 50));
    LogCapture log;
    gm.GetGrid().BlockTile(Vec2(50, 50), nullptr);
    EXPECT_TRUE(log.Contains("OWNER IS NULL"));
    EXPECT_TRUE(gm.GetGrid().GetTileAt(Vec2(50, 50)).blocked);
    gm.CreateNewGrid(Vec2(51, 50));
    EXPECT_EQ(blockedCount(gm), 0);
    EXPECT_EQ(gm.GridCenter(), Vec2(51, 50));
}

TEST(WalkabilityGrid, GridPosText)
{
    EXPECT_EQ(GridPos(3, -4).ToString(), "[X:3  Y:-4]");
    // Fractions are cut toward zero, so -1.5 becomes -1 rather than -2.
    EXPECT_TRUE(GridPos(Vec2(2.9f, -1.5f)).Equals(Vec2(2, -1)));
}

} // namespace
} // namespace qg
