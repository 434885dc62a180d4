// Build steps 2 to 14 and 18 of the largest test definition (path carving,
// the scenery grid passes, blocked areas, scenery placement frames and
// monster placement), each as a share of one 33.3 ms frame.

#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace
{

constexpr double frameSeconds = 1.0 / 30.0;
using Clock = std::chrono::steady_clock;

// frame_ratio: the step's mean time per build over one frame (all frames of
// step 14 together); worst_frame_ratio: its slowest single frame.
void BM_WorldBuildStep(benchmark::State& state)
{
    const int step = int(state.range(0));
    qg::LogCapture quiet;
    uint32_t seed = 1;
    double seconds = 0, worst = 0;
    int frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        qg::World world;
        qg::test::LevelWorldScope scope(world);
        auto level = qg::test::MakeLargeLevel();
        qg::LevelBuilder builder(scope.level);
        qg::test::AttachLevel(builder, *level, seed++);
        while (builder.WaitFrames() < qg::LevelBuilder::waitFramesUntilStart ||
               builder.LevelProcessingStep() < step)
            builder.ProcessLevelGeneration();
        state.ResumeTiming();
        do
        {
            const auto start = Clock::now();
            builder.ProcessLevelGeneration();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            seconds += took;
            worst = std::max(worst, took);
            ++frames;
        } while (step == 14 && builder.LevelProcessingStep() == 14);
        state.PauseTiming();
        benchmark::DoNotOptimize(level->doodads.data());
        level.reset();
        state.ResumeTiming();
    }
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * frameSeconds);
    state.counters["worst_frame_ratio"] = worst / frameSeconds;
    state.counters["frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(BM_WorldBuildStep)->DenseRange(2, 14)->Arg(18)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
