#include "tests/world/hand_level.h"

#include "core/sound/sound_type.h"
#include "engine/core/log.h"
#include "world/scenery/doodad_group.h"
#include "world/scenery/doodad_manager.h"
#include "world/terrain/terrain_node.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qg
{
namespace
{

using test::HandLevel;

// A room of 8 by 8 cells: tiles 4 to 35 on both axes, the rest excluded.
TEST(DoodadManager, ProtectionFallsFromTheBorderAndRisesFromThePath)
{
    HandLevel plain(8, 8);
    DoodadManager grid;
    plain.BuildSceneryGrid(grid);
    ASSERT_EQ(grid.LevelWidth(), 44);
    ASSERT_EQ(grid.LevelHeight(), 44);
    EXPECT_TRUE(grid.TileAt(36, 20)->IsExcluded());
    EXPECT_FALSE(grid.TileAt(35, 20)->IsExcluded());
    EXPECT_EQ(grid.TileAt(35, 20)->protectionLevel, 3);
    EXPECT_FLOAT_EQ(grid.TileAt(35, 20)->protection, 3.0f);
    // The first border tile in list order decides: (35, 19) lies diagonal,
    // so 3 - 0.4 * sqrt 2 and not 2.6; rounded up.
    const float diagonal = 0.4f * std::sqrt(2.0f);
    EXPECT_NEAR(grid.TileAt(34, 20)->protection, 3.0f - diagonal, 1e-4f);
    EXPECT_EQ(grid.TileAt(34, 20)->protectionLevel, 3);
    EXPECT_NEAR(grid.TileAt(33, 20)->protection, 3.0f - 2.0f * diagonal, 1e-4f);
    EXPECT_EQ(grid.TileAt(33, 20)->protectionLevel, 2);
    EXPECT_EQ(grid.TileAt(20, 20)->protectionLevel, 0); // the border's wave is spent
    EXPECT_EQ(grid.MapTiles().size(), 32u * 32u);
    std::vector<float> fromBorder;
    for (const DoodadTile* t : grid.MapTiles())
    {
        EXPECT_GE(t->protection, 0.0f);
        EXPECT_LE(t->protection, 3.0f);
        fromBorder.push_back(t->protection);
    }
    EXPECT_FALSE(grid.isInGrid(Vec2(0.5f, 10.0f)));
    EXPECT_TRUE(grid.isInGrid(Vec2(1.0f, 1.0f)));
    EXPECT_TRUE(grid.isInGrid(Vec2(43.9f, 43.9f)));
    EXPECT_FALSE(grid.isInGrid(Vec2(44.0f, 5.0f)));

    // A path down the excluded ring column x = 3: each tile keeps the smaller
    // of its border value and 0.2 per straight step from the path, the latter
    // rounded down.
    HandLevel withPath(8, 8);
    for (int y = 0; y < 44; ++y)
        withPath.level->path.push_back(Vec2(3.5f, float(y) + 0.5f));
    withPath.BuildSceneryGrid(grid);
    ASSERT_EQ(grid.MapTiles().size(), fromBorder.size());
    for (size_t i = 0; i < fromBorder.size(); ++i)
    {
        const DoodadTile& t = *grid.MapTiles()[i];
        const float fromPath = 0.2f * (t.gridPos.x - 3.0f);
        if (fromPath < fromBorder[i] - 1e-4f)
        {
            EXPECT_NEAR(t.protection, fromPath, 1e-4f) << t.gridPos.x << "," << t.gridPos.y;
            EXPECT_EQ(t.protectionLevel, int(std::floor(t.protection)));
        }
        else
            EXPECT_NEAR(t.protection, fromBorder[i], 1e-4f);
    }
    EXPECT_NEAR(grid.TileAt(5, 20)->protection, 0.4f, 1e-4f); // two steps: level 0
    EXPECT_EQ(grid.TileAt(5, 20)->protectionLevel, 0);
    EXPECT_NEAR(grid.TileAt(20, 20)->protection, 0.0f, 1e-4f);
}

TEST(DoodadManager, TilesBesideADropAreExcludedAndAPathPointReopensATile)
{
    HandLevel hand(8, 8);
    hand.Cell(0, 4).type = MapCellType::BorderHidden; // the ring cell left of row 4
    hand.level->path = {Vec2(3.5f, 30.5f)};           // on the excluded ring
    DoodadManager grid;
    hand.BuildSceneryGrid(grid);
    // Row 4 of cells holds tiles 16 to 19; tiles 4 next to the drop go.
    for (int y = 15; y <= 20; ++y)
        EXPECT_TRUE(grid.TileAt(4, y)->IsExcluded()) << y;
    EXPECT_FALSE(grid.TileAt(4, 22)->IsExcluded());
    EXPECT_FALSE(grid.TileAt(5, 18)->IsExcluded());
    // The ring tile under the path point took level 0 in the path wave, and
    // pass 8 excluded it again (its cell is no room cell).
    EXPECT_TRUE(grid.TileAt(3, 30)->IsExcluded());
}

TEST(DoodadManager, BlockAreaCoversItsSizeAndStopsAtTheGrid)
{
    struct Case
    {
        Vec2 pos;
        int size;
        int x0, x1, y0, y1; // expected blocked tiles, inclusive, cut at the grid
    };
    const Case cases[] = {
        {{10.0f, 12.0f}, 12, 8, 19, 10, 21}, // X = 13, Y = 15: X - 5 .. X + 6
        {{10.0f, 12.0f}, 1, 13, 13, 15, 15},
        {{10.0f, 12.0f}, 8, 10, 17, 12, 19},
        {{-3.0f, -3.0f}, 12, 0, 6, 0, 6},    // near the low corner
        {{40.0f, 40.0f}, 12, 38, 43, 38, 43} // past the high corner
    };
    auto texture = std::make_shared<TerrainTexture>(7, 0.0f, Vec2(0), false, SoundType::Custom);
    for (const Case& c : cases)
    {
        HandLevel hand(8, 8);
        DoodadManager grid;
        hand.BuildSceneryGrid(grid);
        grid.BlockArea(c.pos, c.size, texture);
        int blocked = 0;
        for (int x = 0; x < grid.LevelWidth(); ++x)
            for (int y = 0; y < grid.LevelHeight(); ++y)
            {
                const bool inside = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
                EXPECT_EQ(grid.TileAt(x, y)->blockAllDoodads, inside) << c.size << " at " << x << "," << y;
                blocked += inside;
                if (inside)
                {
                    EXPECT_EQ(hand.Node(x / 4, y / 4).texture, texture);
                }
            }
        EXPECT_GT(blocked, 0);
    }
}

TEST(DoodadManager, ReachabilityFloodsFromThePathAroundBlockingProps)
{
    LogCapture log;
    HandLevel hand(8, 8);
    hand.level->path = {Vec2(20.5f, 20.5f)};
    DoodadManager grid;
    hand.BuildSceneryGrid(grid);
    DoodadGroup wall({}, MapBlockMaterial::Both, DoodadCategory::Rock, false, 1, 0, 1, 1, 1, 1, false, true);
    DoodadGroup walkable = wall;
    walkable.markedAsReachable = true;
    // A wall of blocking props across the room at y = 26, but for x = 12
    // where the prop is marked reachable.
    for (int x = 4; x < 36; ++x)
    {
        DoodadTile* t = grid.TileAt(x, 26);
        t->doodadPlaced = true;
        t->placedGroup = x == 12 ? &walkable : &wall;
    }
    grid.Refactored_CalculateReachability();
    EXPECT_TRUE(grid.TileAt(20, 20)->reachable);
    EXPECT_TRUE(grid.TileAt(6, 6)->reachable);
    EXPECT_FALSE(grid.TileAt(4, 10)->reachable);  // next to the excluded ring
    EXPECT_FALSE(grid.TileAt(20, 25)->reachable); // next to the wall
    EXPECT_FALSE(grid.TileAt(20, 30)->reachable); // behind it
    EXPECT_TRUE(grid.TileAt(11, 25)->reachabilityChecked);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "DoodadManager made total of "));

    // Checked tiles are kept: a second flood checks nothing new.
    const int calls = grid.DebugTotalCalls();
    grid.Refactored_CalculateReachability();
    EXPECT_EQ(grid.DebugTotalCalls(), calls);
}

TEST(DoodadManager, InfoGridKeepsRoomAndBorderTilesOnly)
{
    HandLevel hand(8, 8);
    hand.level->path = {Vec2(20.5f, 20.5f)};
    DoodadManager grid;
    hand.BuildSceneryGrid(grid);
    grid.Refactored_CalculateReachability();
    grid.BlockArea(Vec2(16.0f, 16.0f), 1, nullptr);
    grid.Deconstruct();
    EXPECT_TRUE(grid.DoodadMap().Empty());
    EXPECT_TRUE(grid.MapTiles().empty());
    EXPECT_EQ(grid.Level(), nullptr);

    const DoodadInfo* room = grid.InfoAt(Vec2(16.0f, 16.0f)); // tile (20, 20)
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->reachable);
    EXPECT_EQ(room->protectionLevel, 0);
    EXPECT_EQ(room->cellType, MapCellType::Reserved);
    EXPECT_EQ(room->Center(), Vec2(16.5f, 16.5f));
    EXPECT_TRUE(grid.InfoAt(Vec2(15.0f, 15.0f))->blockAllDoodads); // tile (19, 19)
    const DoodadInfo* ring = grid.InfoAt(Vec2(-2.0f, 10.0f));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->cellType, MapCellType::BorderVisible);
    EXPECT_EQ(grid.InfoAt(Vec2(38.0f, 38.0f)), nullptr); // an Empty cell
    // The developer tools' view: the blocked tile blue, the path tile black
    // by its cell type.
    int blue = 0;
    for (const auto& cube : grid.DrawDoodadGrid())
        blue += cube.color == Color(0, 0, 1) && cube.center == Vec3(15.5f, 8.0f, 15.5f);
    EXPECT_EQ(blue, 1);
    EXPECT_FALSE(grid.DrawDoodadTypes().empty());
    EXPECT_TRUE(grid.DrawDoodadReachability().empty());  // the build tiles are gone
    EXPECT_EQ(grid.InfoAt(Vec2(-10.0f, 0.0f)), nullptr); // off the grid
}

} // namespace
} // namespace qg
