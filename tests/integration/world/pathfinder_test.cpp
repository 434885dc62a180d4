/*
 * Checks single path searches on a small window of tiles: what is found, which waypoints come back
 * and how many nodes were picked. Most tests block some tiles and call solve, which runs one
 * request through a new finder and leaves the pick count in lastPicks. The last test keeps its own
 * finder to follow a request from filing to removal.
 */
#include "engine/scene/world.h"
#include "integration/world/test_bodies.h"
#include "support/test_scope.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Refuses each tile it is asked about. The finder does not ask about free tiles or the unit's own,
// so only tiles blocked by others are closed to it.
struct RefusingUnit : StandingObject
{
    bool tileIsFreeCondition(const Tile&) const override { return false; }
};

// Synchronous mode: no worker thread, one pass per call.
class PathfinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flag is shared by all finders, so it is set before any is made and put back in
        // TearDown.
        Pathfinder::useThreading = false;
        grid.CreateNewGrid(Vec2(15, 15)); // window covers 0..29
        walker = test::AddBody(world, "walker");
        walker->gridRadius = 0.1f;
        blocker = test::AddBody(world, "blocker");
    }
    void TearDown() override { Pathfinder::useThreading = true; }

    Path solve(Vec2 from, Vec2 to, int limit = Pathfinder::defaultMaxExpansions)
    {
        // A new finder for each call, so no request or count carries over from an earlier search.
        Pathfinder finder(grid, limit);
        auto request = std::make_shared<PathRequest>(from, to, walker);
        finder.AddRequest(request);
        finder.workOnPaths();
        lastPicks = finder.LastPickCount();
        Path path;
        // True means that the request was answered, even if no way exists; targetFound tells
        // whether the goal was reached.
        EXPECT_TRUE(finder.TryGetSolvedPath(request, path));
        return path;
    }
    Vec3 centre(Vec2 p) { return grid.GetGrid().GetTileAt(p).center; }
    // The walker from now on refuses tiles that other units block.
    StandingObject* useRefusingWalker()
    {
        // Replaces the walker that solve sends, so call this before solving. The first walker
        // stays in the world unused.
        walker = test::AddBody<RefusingUnit>(world, "strict");
        walker->gridRadius = 0.1f;
        return walker;
    }

    World world;
    GridManager grid;
    StandingObject* walker = nullptr;
    StandingObject* blocker = nullptr;
    int lastPicks = 0;
};

TEST_F(PathfinderTest, StartEqualsGoal)
{
    Path p = solve({5, 5}, {5, 5});
    EXPECT_TRUE(p.targetFound);
    EXPECT_TRUE(p.smoothedWaypoints.empty());
    EXPECT_TRUE(p.originalWaypoints.empty());
    // The start counts as a pick, and the goal is recognised when it is picked.
    EXPECT_EQ(lastPicks, 1);
}

TEST_F(PathfinderTest, OneDiagonalStep)
{
    Path p = solve({5, 5}, {6, 6});
    ASSERT_TRUE(p.targetFound);
    // The start tile is not a waypoint: one step gives one point, the goal.
    ASSERT_EQ(p.originalWaypoints.size(), 1u);
    ASSERT_EQ(p.smoothedWaypoints.size(), 1u);
    EXPECT_EQ(p.smoothedWaypoints[0], centre({6, 6}));
}

TEST_F(PathfinderTest, GoalOutsideTheWindowIsNotFound)
{
    Path p = solve({5, 5}, {45, 5});
    EXPECT_FALSE(p.targetFound);
    EXPECT_TRUE(p.smoothedWaypoints.empty());
    // The pick that passes the limit is counted too, hence the one extra.
    EXPECT_LE(lastPicks, Pathfinder::defaultMaxExpansions + 1);
}

TEST_F(PathfinderTest, StartOutsideTheWindowFindsNoPath)
{
    // Not from the nearest edge tile: the unit is no longer where it asked.
    for (Vec2 start : {Vec2(-3, 5), Vec2(5, 30), Vec2(-1, -1), Vec2(31, 12)})
    {
        Path p = solve(start, {1, 5});
        EXPECT_FALSE(p.targetFound) << start.x << "," << start.y;
        EXPECT_TRUE(p.originalWaypoints.empty());
        EXPECT_EQ(lastPicks, 0);
    }
}

TEST_F(PathfinderTest, StraightChainSmoothsToFirstStepAndGoal)
{
    Path p = solve({5, 5}, {5, 15});
    ASSERT_TRUE(p.targetFound);
    // Ten steps, from y = 6 to y = 15.
    EXPECT_EQ(p.originalWaypoints.size(), 10u);
    ASSERT_EQ(p.smoothedWaypoints.size(), 2u);
    EXPECT_EQ(p.smoothedWaypoints[0], centre({5, 6}));
    EXPECT_EQ(p.smoothedWaypoints[1], centre({5, 15}));
}

TEST_F(PathfinderTest, EqualTotalsExpandTheEarlierNode)
{
    // (6,5) is refused; (6,6) and (6,4) tie and (6,6) was added first.
    useRefusingWalker();
    grid.GetGrid().BlockTile({6, 5}, blocker);
    // Both ways round take two diagonal steps, so their costs are equal and only the order of
    // adding decides.
    Path p = solve({5, 5}, {7, 5});
    ASSERT_TRUE(p.targetFound);
    ASSERT_EQ(p.originalWaypoints.size(), 2u);
    EXPECT_EQ(p.originalWaypoints[0], centre({6, 6}));
}

TEST_F(PathfinderTest, OwnBlockedTileIsFree)
{
    // The call swaps in the refusing walker and blocks the tile in its name. It would refuse the
    // tile if asked, so the straight path shows that its own tiles pass without asking.
    grid.GetGrid().BlockTile({6, 5}, useRefusingWalker());
    Path p = solve({5, 5}, {7, 5});
    ASSERT_EQ(p.originalWaypoints.size(), 2u);
    EXPECT_EQ(p.originalWaypoints[0], centre({6, 5}));
}

TEST_F(PathfinderTest, ExpansionLimitIsExact)
{
    // A wall of refused tiles makes the search wander; find goals picked
    // exactly 100th and 101st with a generous limit, then apply the real one.
    useRefusingWalker();
    // Covers y = 2 to 27 and leaves gaps of two tiles at both ends of the window.
    for (int y = 2; y < 28; ++y)
        grid.GetGrid().BlockTile({float(10), float(y)}, blocker);
    // A negative x marks a goal not found yet, as no tile of the window has one.
    Vec2 at100{-1}, at101{-1};
    for (int x = 0; x < 30 && (at100.x < 0 || at101.x < 0); ++x)
        for (int y = 0; y < 30; ++y)
        {
            // The window has 30 x 30 = 900 tiles, so a limit of 2000 leaves the search room to
            // finish.
            Path wide = solve({8, 15}, {float(x), float(y)}, 2000);
            if (!wide.targetFound)
                continue;
            if (lastPicks == 100 && at100.x < 0)
                at100 = {float(x), float(y)};
            if (lastPicks == 101 && at101.x < 0)
                at101 = {float(x), float(y)};
        }
    ASSERT_GE(at100.x, 0) << "no goal picked 100th";
    ASSERT_GE(at101.x, 0) << "no goal picked 101st";
    // Now with the default limit: the goal picked 100th is still accepted, the one picked 101st
    // comes too late.
    EXPECT_TRUE(solve({8, 15}, at100).targetFound);
    EXPECT_FALSE(solve({8, 15}, at101).targetFound);
}

TEST_F(PathfinderTest, RequestsAreSolvedOnceAndRemovedByTheirUnit)
{
    Pathfinder finder(grid);
    test::TestScope scope(world);
    // Makes the finder known to the level, through which the destroyed unit's request gets
    // withdrawn at the end.
    scope.level.Provide<Pathfinder>(finder);
    auto request = std::make_shared<PathRequest>(Vec2(5, 5), Vec2(9, 5), walker);
    finder.AddRequest(request);
    EXPECT_TRUE(finder.ContainsRequest(request));
    finder.workOnPaths();
    Path path;
    ASSERT_TRUE(finder.TryGetSolvedPath(request, path));
    EXPECT_TRUE(path.targetFound);
    finder.RemoveRequest(request);
    EXPECT_FALSE(finder.ContainsRequest(request));

    // This one is never worked on, so it is still waiting when its unit goes.
    auto pending = std::make_shared<PathRequest>(Vec2(5, 5), Vec2(9, 5), walker);
    finder.AddRequest(pending);
    world.Destroy(walker->GetGameObject());
    // The destruction is carried out in this step, and the request leaves with the unit.
    world.Step(0.0f);
    EXPECT_EQ(finder.RequestCount(), 0u);
}

} // namespace
} // namespace qg
