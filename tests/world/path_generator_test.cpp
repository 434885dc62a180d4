/*
 * Runs PathGenerator and PerforationManager on small rooms laid out by hand and checks node flags,
 * textures, the level path and the number of random draws. The path tests start from TwoBlocks,
 * whose route can be listed by column, and change a node or an option before they generate. The
 * perforation tests start from PerforatedRoom, which locks three rows so that a drop in them shows
 * up as an error. Random::Global() is shared state, so the tests compare its draw counter before
 * and after a call and seed it where the outcome depends on draws.
 */
#include "tests/world/hand_level.h"

#include "engine/core/log.h"
#include "world/path/path_generator.h"
#include "world/path/perforation_manager.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// A 10 by 3 room with two blocks whose centres share row 2: the start block
// centred on column 2 and its child centred on column 8.
struct TwoBlocks
{
    test::HandLevel hand{10, 3};
    std::shared_ptr<MapBlock> start = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(3, 3), 0, 0);
    std::shared_ptr<MapBlock> child = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(3, 3), 6, 0);

    TwoBlocks()
    {
        // The child gets a bare pointer, so the start member is what keeps its parent alive. The
        // sections repeat the link by id: section 0 has no parent (-1) and section 1 names 0.
        child->parent = start.get();
        auto first = std::make_shared<LevelSection>(0, -1, std::vector<MapBlockTemplate>{});
        auto second = std::make_shared<LevelSection>(1, 0, std::vector<MapBlockTemplate>{});
        first->blocks = {start};
        second->blocks = {child};
        hand.level->sections = {first, second};
        // Two different textures let a test tell which ground material a path node was textured
        // for.
        hand.level->pathTextureNatural = std::make_shared<TerrainTexture>(4, 0.0f, Vec2(0), false, SoundType::Custom);
        hand.level->pathTextureManmade = std::make_shared<TerrainTexture>(5, 0.0f, Vec2(0), false, SoundType::Custom);
    }

    // Columns of the path points of row 2 (world z 6, grid 10), in order.
    std::vector<int> PathColumns() const
    {
        // A path point lies at 4 * column + 2, so column 2 is stored as 10 and (10 - 2) / 4 gives
        // 2 back. Points of other rows are dropped here, which is why the straight route test also
        // checks path.size().
        std::vector<int> columns;
        for (const Vec2& p : hand.level->path)
            if (p.y == 10.0f)
                columns.push_back(int(p.x - 2.0f) / 4);
        return columns;
    }
};

TEST(PathGenerator, CentresInOneRowGiveAStraightRoute)
{
    TwoBlocks level;
    ASSERT_EQ(level.start->GridCenter(), Vec2(2, 2));
    ASSERT_EQ(level.child->GridCenter(), Vec2(8, 2));
    // One manmade node in the middle of the route, while its neighbour (4, 2) keeps the room's
    // material, so a single run shows both path textures.
    level.hand.Node(5, 2).material = MapBlockMaterial::Manmade;
    const uint64_t before = Random::Global().Draws();
    PathGenerator::GeneratePath(*level.hand.level);
    EXPECT_EQ(Random::Global().Draws(), before); // no distortion, no draws
    EXPECT_EQ(level.PathColumns(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(level.hand.level->path.size(), 7u);
    EXPECT_TRUE(level.hand.Node(2, 2).isCenter);
    EXPECT_TRUE(level.hand.Node(8, 2).isCenter);
    EXPECT_TRUE(level.hand.Node(4, 2).isPath && level.hand.Node(4, 2).isOriginalPath);
    EXPECT_FALSE(level.hand.Node(4, 1).isPath);
    EXPECT_EQ(level.hand.Node(4, 2).texture, level.hand.level->pathTextureNatural);
    EXPECT_EQ(level.hand.Node(5, 2).texture, level.hand.level->pathTextureManmade);
}

TEST(PathGenerator, RoutesSkipNodesThatAreNoGround)
{
    TwoBlocks level;
    // The cliff sits on the straight line between the centres. Its column is left out and the
    // route carries on at 6 instead of ending at the gap.
    level.hand.Node(5, 2).type = TerrainType::CliffDeep;
    PathGenerator::GeneratePath(*level.hand.level);
    EXPECT_EQ(level.PathColumns(), (std::vector<int>{2, 3, 4, 6, 7, 8}));
    EXPECT_FALSE(level.hand.Node(5, 2).isPath);
}

TEST(PathGenerator, DoubleWidthAddsTheSideRowToTheLevelPath)
{
    TwoBlocks level;
    level.hand.level->pathOptions.doubleWidth = true;
    PathGenerator::GeneratePath(*level.hand.level);
    // Seven nodes from column 2 to column 8, twice. The added row is row 3; row 1, on the other
    // side of the route, stays free.
    EXPECT_EQ(level.hand.level->path.size(), 14u);
    for (int c = 2; c <= 8; ++c)
        EXPECT_TRUE(level.hand.Node(c, 3).isOriginalPath) << c;
    EXPECT_FALSE(level.hand.Node(2, 1).isPath);
}

TEST(PathGenerator, DistortionAndHoleClosingLeaveTheLevelPathAlone)
{
    // The run without options supplies the expected path: distortion may move the node flags, but
    // level->path must come out the same.
    TwoBlocks plain;
    PathGenerator::GeneratePath(*plain.hand.level);

    TwoBlocks level;
    level.hand.level->pathOptions.pathDistortion = 5.0f; // acts as 1
    level.hand.level->pathOptions.closePathHoles = true;
    // Path around node (5, 1) from earlier work: hole closing fills it.
    level.hand.Node(4, 1).isPath = level.hand.Node(6, 1).isPath = level.hand.Node(5, 0).isPath = true;
    // Which nodes move depends on the draws, so a fixed seed keeps the check for at least one
    // moved node repeatable.
    Random::Global().Seed(21);
    const uint64_t before = Random::Global().Draws();
    PathGenerator::GeneratePath(*level.hand.level);
    // A float per node, and a direction pick for every node still on the path.
    EXPECT_GE(Random::Global().Draws() - before, 7u + 1u);
    EXPECT_EQ(level.hand.level->path, plain.hand.level->path);
    // The first node never moves; some later one did.
    EXPECT_TRUE(level.hand.Node(2, 2).isPath);
    int moved = 0;
    for (int c = 3; c <= 8; ++c)
        moved += !level.hand.Node(c, 2).isPath;
    EXPECT_GT(moved, 0);
    EXPECT_FALSE(level.hand.Node(5, 1).isOriginalPath);
}

// An 8 by 8 room in one section flagged to perforate.
struct PerforatedRoom
{
    test::HandLevel hand{8, 8};

    explicit PerforatedRoom(PerforationOptions::PerforationType type)
    {
        hand.section->perforate = true;
        hand.level->perforateOptions = std::make_shared<PerforationOptions>();
        PerforationOptions& o = *hand.level->perforateOptions;
        o.type = type;
        // A chance of 1 and a minimum equal to the maximum leave the draws nothing to decide about
        // whether to perforate or how many tiles to aim for; they still decide where.
        o.chanceToPerforate = 1.0f;
        o.minTilesToPerforate = o.maxTilesToPerforate = 12;
        // Rows 4, 5 and 6 are locked by a different flag each, across all eight columns. That
        // leaves rows 1 to 3 and 7 to 8, 40 nodes, free to turn.
        for (int c = 1; c <= 8; ++c)
        {
            hand.Node(c, 4).isPath = true;
            hand.Node(c, 5).isOriginalPath = true;
            hand.Node(c, 6).denyPerforate = true;
        }
    }
};

TEST(PerforationManager, TurnsOnlyFreeGroundIntoDropsOrCliffs)
{
    struct Case
    {
        PerforationOptions::PerforationType type;
        TerrainType node;
        MapCellType cell;
    };
    for (const Case& c : {Case{PerforationOptions::PerforationType::Deeps, TerrainType::CliffDeep,
                                MapCellType::BorderHidden},
                           Case{PerforationOptions::PerforationType::Cliffs, TerrainType::Cliff,
                                MapCellType::BorderVisible}})
    {
        LogCapture log;
        PerforatedRoom room(c.type);
        Random::Global().Seed(17);
        PerforationManager::PerforateSections(*room.hand.level);
        EXPECT_TRUE(log.Contains(LogLevel::Message, "perforate section: 0"));
        int turned = 0;
        for (int r = 1; r <= 8; ++r)
            for (int col = 1; col <= 8; ++col)
                if (room.hand.Node(col, r).type == c.node)
                {
                    ++turned;
                    EXPECT_TRUE(r < 4 || r > 6) << "row " << r;
                    EXPECT_EQ(room.hand.Cell(col, r).type, c.cell);
                }
        EXPECT_GT(turned, 0);
        EXPECT_LE(turned, 12);
    }
}

TEST(PerforationManager, DoesNothingWithoutOptionsOrBelowTheSurface)
{
    PerforatedRoom unset(PerforationOptions::PerforationType::Deeps);
    unset.hand.level->perforateOptions.reset();
    uint64_t before = Random::Global().Draws();
    PerforationManager::PerforateSections(*unset.hand.level);
    EXPECT_EQ(Random::Global().Draws(), before);

    PerforatedRoom small(PerforationOptions::PerforationType::Deeps);
    // The room has 8 tiles of 4 units a side, 32 * 32 = 1024, so this minimum is one more than the
    // section offers.
    small.hand.level->perforateOptions->minBlockSizeToPerforate = 32 * 32 + 1;
    before = Random::Global().Draws();
    PerforationManager::PerforateSections(*small.hand.level);
    EXPECT_EQ(Random::Global().Draws() - before, 2u); // both draws are made for the section
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c)
        {
            EXPECT_EQ(small.hand.Node(c, r).type, TerrainType::Ground);
            EXPECT_EQ(unset.hand.Node(c, r).type, TerrainType::Ground);
        }
}

} // namespace
} // namespace qg
