// Every build step of every level the game registers, each as a share of one
// 33.3 ms frame: worst_step_ratio is the slowest single build frame of any
// step over the seeds, stepN_ratio the slowest frame of step N. ground_nodes
// and props give the level's mean size over the seeds, to find the largest.

#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/game_boot.h"
#include "game/level_hooks.h"
#include "world/definition/level.h"
#include "world/terrain/terrain_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace
{

// Divisor for each ratio, so 1.0 means a build frame fills the whole budget: a 50 ms frame gives
// 0.05 * 30 = 1.5.
constexpr double frameSeconds = 1.0 / 30.0;
using Clock = std::chrono::steady_clock;

int groundNodes(const qg::LevelAbstract& level)
{
    // A level without a node grid counts as 0 rather than being dereferenced.
    int count = 0;
    if (level.nodes)
        for (int y = 0; y < level.nodes->Rows(); ++y)
            for (int x = 0; x < level.nodes->Columns(); ++x)
                count += (*level.nodes)(y, x).type == qg::TerrainType::Ground;
    return count;
}

// Takes the level id from the benchmark argument and builds that level from scratch in each
// iteration. The library's own time column covers the whole loop body, set-up and node counting
// included; the step ratios come from the inner clock alone.
void BM_LevelBuildSteps(benchmark::State& state)
{
    const int id = int(state.range(0));
    qg::RegisterGameLevels();
    qg::LogCapture quiet;
    // Restarts at 1 on every call, so with five iterations each level is built with the same
    // seeds, 1 to 5.
    uint32_t seed = 1;
    // Lives outside the loop to carry maxima across seeds. A step's first lookup inserts 0.0,
    // which any longer time replaces.
    std::map<int, double> worstOfStep;
    double ground = 0, props = 0;
    for (auto _ : state)
    {
        qg::World world;
        qg::test::LevelWorldScope scope(world);
        qg::ProvideQuestLinks(scope.level);
        std::unique_ptr<qg::LevelAbstract> level = qg::LevelAbstract::GetLevel(id);
        qg::LevelBuilder builder(scope.level);
        qg::test::AttachLevel(builder, *level, seed++, id);
        // Uses up the start delay before the clock is read, so waiting frames do not count towards
        // a step.
        while (builder.WaitFrames() < qg::LevelBuilder::waitFramesUntilStart)
            builder.ProcessLevelGeneration();
        // The cap ends the loop after 1000 calls even if generation has not finished.
        for (int guard = 0; guard < 1000 && !builder.LevelGenerationFinished(); ++guard)
        {
            // Read before the call, which may move on to another step, so the time is charged to
            // the step that was current when the frame began.
            const int step = builder.LevelProcessingStep();
            const auto start = Clock::now();
            builder.ProcessLevelGeneration();
            const double took = std::chrono::duration<double>(Clock::now() - start).count();
            worstOfStep[step] = std::max(worstOfStep[step], took);
        }
        ground += groundNodes(*level);
        props += double(level->doodads.size());
        benchmark::DoNotOptimize(level->doodads.data());
        // Destroys the level while builder, scope and world still exist; left to scope exit, the
        // builder would go first.
        level.reset();
    }
    double worst = 0;
    for (const auto& [step, seconds] : worstOfStep)
    {
        state.counters["step" + std::to_string(step) + "_ratio"] = seconds / frameSeconds;
        worst = std::max(worst, seconds);
    }
    state.counters["worst_step_ratio"] = worst / frameSeconds;
    // kAvgIterations divides the sum by the iteration count: 6000 nodes over 5 builds reports
    // 1200.
    state.counters["ground_nodes"] = benchmark::Counter(ground, benchmark::Counter::kAvgIterations);
    state.counters["props"] = benchmark::Counter(props, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelBuildSteps)
    ->ArgName("level")
    ->Arg(int(qg::Level::DesertTutorial))
    ->Arg(int(qg::Level::DustyPaths))
    ->Arg(int(qg::Level::DesertCastle))
    ->Arg(int(qg::Level::LibraryOfStones))
    ->Arg(int(qg::Level::ForestOfThorns))
    ->Arg(int(qg::Level::TempleInTheWoods))
    ->Arg(int(qg::Level::TheMagicFountain))
    ->Arg(int(qg::Level::TheCaves))
    ->Arg(int(qg::Level::ForgottenStronghold))
    ->Arg(int(qg::Level::SecretInTheDeep))
    ->Arg(int(qg::Level::IcyAbyss))
    ->Arg(int(qg::Level::FrozenFortress))
    ->Arg(int(qg::Level::TheLich))
    ->Arg(int(qg::Level::Arena))
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
