// A golden file pins the path finder's answers on crowded windows: which
// requests find their goal, how many nodes each search picks, and every
// waypoint. Regenerate with
// QG_UPDATE_GOLDEN=1 ./qg_tests_world --gtest_filter='PathfinderGolden*'

#include "test_paths.h"
#include "tests/world/golden_file.h"

#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "integration/world/test_bodies.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qg
{
namespace
{

// Turns down every tile it is asked about, so its searches go round the crowd where the plain
// walker may be let through.
struct AvoidingUnit : StandingObject
{
    bool tileIsFreeCondition(const Tile&) const override { return false; }
};

void dumpPoints(std::ostream& out, const std::vector<Vec3>& points)
{
    char text[48];
    for (const Vec3& p : points)
    {
        // Two decimals keep tiny rounding differences out of the golden file. Height is left out:
        // only x and z are pinned.
        std::snprintf(text, sizeof(text), " %.2f,%.2f", p.x, p.z);
        out << text;
    }
}

TEST(PathfinderGolden, CrowdedWindowsMatchFixture)
{
    // Must be off before the finder is made, so that workOnPaths has the answer ready when it
    // returns.
    Pathfinder::useThreading = false;
    std::ostringstream dump;
    for (uint32_t seed : {3u, 17u, 256u})
    {
        World world;
        GridManager grid;
        grid.CreateNewGrid(Vec2(20, 20)); // window covers 5..34
        Pathfinder finder(grid);
        // All draws for a seed come from this one sequence. Adding, dropping or moving a draw
        // shifts those after it and changes the golden file.
        Random rng(seed);
        for (int i = 0; i < 45; ++i)
        {
            auto* unit = test::AddBody(world, "crowd");
            unit->gridRadius = rng.Range(0.1f, 0.9f);
            unit->gridPos = Vec2(float(rng.Range(5, 35)), float(rng.Range(5, 35)));
            // Radius and position are set first, because the grid learns from the unit which tiles
            // to block.
            grid.BlockEachTile(unit);
        }
        StandingObject* walkers[2] = {test::AddBody(world, "plain"),
                                      test::AddBody<AvoidingUnit>(world, "avoiding")};
        walkers[0]->gridRadius = 0.3f;
        walkers[1]->gridRadius = 0.5f;
        for (int i = 0; i < 120; ++i)
        {
            Vec2 from(float(rng.Range(5, 35)), float(rng.Range(5, 35)));
            // Goals are drawn from two tiles beyond the starts' range on either side, so some fall
            // outside the window and pin the answer for goals that can't be reached.
            Vec2 to(float(rng.Range(3, 37)), float(rng.Range(3, 37)));
            // Even requests use the plain walker, odd ones the avoiding one.
            auto request = std::make_shared<PathRequest>(from, to, walkers[i % 2]);
            finder.AddRequest(request);
            finder.workOnPaths();
            Path path;
            ASSERT_TRUE(finder.TryGetSolvedPath(request, path));
            // Leaves the finder empty, so that the next pick count belongs to one request alone.
            finder.RemoveRequest(request);
            dump << seed << ' ' << from.x << ',' << from.y << " -> " << to.x << ',' << to.y << ' '
                 << (path.targetFound ? "found" : "none") << " picks " << finder.LastPickCount() << " |";
            dumpPoints(dump, path.originalWaypoints);
            dump << " |";
            dumpPoints(dump, path.smoothedWaypoints);
            dump << '\n';
        }
    }
    // Restored before the comparison, since the skip below leaves the function at once and later
    // tests expect the worker.
    Pathfinder::useThreading = true;

    const std::string path = std::string(QG_FIXTURES) + "/world/paths-crowded.txt";
    // A run that rewrites the file has compared nothing, so it is reported as skipped and not as
    // passed.
    if (test::WriteGoldenIfAsked(path, dump.str()))
        GTEST_SKIP() << "wrote " << path;
    EXPECT_TRUE(test::MatchesGolden(path, dump.str()));
}

} // namespace
} // namespace qg
