// Every build step of the tutorial and the desert levels, each as a share of
// one 33.3 ms frame: worst_step_ratio is the slowest single build frame of any
// step over the seeds, stepN_ratio the slowest frame of step N.

#include "tests/world/test_levels.h"

#include "levels/desert/level_desert_castle.h"
#include "levels/desert/level_desert_dusty_paths.h"
#include "levels/desert/level_desert_library_of_stones.h"
#include "levels/tutorial/level_desert_tutorial.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace
{

constexpr double frameSeconds = 1.0 / 30.0;
using Clock = std::chrono::steady_clock;

// Gives every level type a maker with the same signature, so that the table can hold plain
// function pointers.
template <class L> std::unique_ptr<qg::LevelAbstract> make()
{
    return std::make_unique<L>();
}

struct DesertLevel
{
    // The level's number as AttachLevel takes it, not the row: row 1 holds level 2.
    int id;
    std::unique_ptr<qg::LevelAbstract> (*make)();
};

// The benchmark's argument is a row here, so a new row also needs a wider DenseRange below.
const DesertLevel desertLevels[] = {{0, &make<qg::LevelDesertTutorial>},
                                    {2, &make<qg::LevelDesertDustyPaths>},
                                    {3, &make<qg::LevelDesertCastle>},
                                    {4, &make<qg::LevelDesertLibraryOfStones>}};

void BM_DesertBuildSteps(benchmark::State& state)
{
    const DesertLevel& desert = desertLevels[state.range(0)];
    qg::LogCapture quiet;
    // Goes up by one each pass, so five iterations build seeds 1 to 5.
    uint32_t seed = 1;
    std::map<int, double> worstOfStep;
    for (auto _ : state)
    {
        qg::World world;
        auto level = desert.make();
        qg::LevelBuilder builder;
        qg::test::AttachLevel(builder, *level, seed++, desert.id);
        // The waiting frames are run off untimed, so they are not charged to a build step.
        while (builder.WaitFrames() < qg::LevelBuilder::waitFramesUntilStart)
            builder.ProcessLevelGeneration();
        // The guard ends a build that does not finish after 1000 calls.
        for (int guard = 0; guard < 1000 && !builder.LevelGenerationFinished(); ++guard)
        {
            // Read before the call, which may move the builder on: the time belongs to the step
            // the frame began in.
            const int step = builder.LevelProcessingStep();
            const auto start = Clock::now();
            builder.ProcessLevelGeneration();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            // A step's entry starts at zero and keeps its slowest frame: 4, 9 and 6 ms leave 9 ms,
            // a ratio of 0.27.
            worstOfStep[step] = std::max(worstOfStep[step], took);
        }
        benchmark::DoNotOptimize(level->doodads.data());
        // Destroyed by hand because, left to the end of the scope, the level would outlive the
        // terrain reset.
        level.reset();
        qg::TerrainManager::Reset();
    }
    double worst = 0;
    for (const auto& [step, seconds] : worstOfStep)
    {
        state.counters["step" + std::to_string(step) + "_ratio"] = seconds / frameSeconds;
        worst = std::max(worst, seconds);
    }
    state.counters["worst_step_ratio"] = worst / frameSeconds;
}
BENCHMARK(BM_DesertBuildSteps)->DenseRange(0, 3)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
