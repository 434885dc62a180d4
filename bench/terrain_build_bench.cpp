// Terrain build (step 15) of the largest test definition, in 33.3 ms frames.

#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_builder.h"
#include "world/terrain/terrain_manager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr double frameSeconds = 1.0 / 30.0;
using Clock = std::chrono::steady_clock;

// Layout and nodes are made once, before the loop, so the time covers BuildTerrain alone, run
// again and again on the same level.
void BM_TerrainBuild(benchmark::State& state)
{
    qg::LogCapture quiet;
    qg::World world;
    qg::test::LevelWorldScope scope(world);
    auto level = qg::test::MakeLargeLevel();
    qg::test::BuildLayoutAndNodes(*level, 5);
    scope.Terrain().SetNodes(level->nodes);
    scope.Terrain().SetMapCells(level->map);
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        qg::TerrainBuilder::BuildTerrain(*level, scope.level);
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        // The built terrain is removed with the library's timer paused, so the next pass does not
        // build beside the old one.
        world.DestroyImmediate(world.Find("Terrain"));
        world.Step(0.0f);
        state.ResumeTiming();
    }
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * frameSeconds);
    // A tile lies between neighbouring nodes, so 5 by 5 nodes make 4 by 4, or 16, tiles.
    state.counters["tiles"] = double(level->nodes->Rows() - 1) * double(level->nodes->Columns() - 1);
}
BENCHMARK(BM_TerrainBuild)->Unit(benchmark::kMillisecond);

} // namespace
