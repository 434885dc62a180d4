// Layout and node field of the largest test definition, in 33.3 ms frames.

#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "world/layout/map_generator.h"
#include "world/terrain/terrain_generator.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

constexpr double frameSeconds = 1.0 / 30.0;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    // Reads the clock at the call, so it must come directly after the work being timed.
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Share of the 33.3 ms frame that one build step takes.
void setFrameRatio(benchmark::State& state, double seconds)
{
    // Ten iterations taking 0.5 s together average 50 ms, which gives a ratio of 1.5.
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * frameSeconds);
}

void BM_WorldLayout(benchmark::State& state)
{
    qg::LogCapture quiet;
    uint32_t seed = 1;
    double seconds = 0;
    for (auto _ : state)
    {
        // Making, seeding and setting up the level are kept out of both clocks, leaving
        // GenerateMap alone.
        state.PauseTiming();
        auto level = qg::test::MakeLargeLevel();
        // Seeds run 1, 2, 3 and so on, so the mean covers many layouts, yet pass n gets the same
        // seed in every run.
        qg::Random::Global().Seed(seed++);
        level->Setup();
        state.ResumeTiming();
        const auto start = Clock::now();
        qg::MapGenerator::GenerateMap(*level);
        seconds += since(start);
        benchmark::DoNotOptimize(level->map.get());
    }
    setFrameRatio(state, seconds);
}
BENCHMARK(BM_WorldLayout)->Unit(benchmark::kMillisecond);

void BM_WorldNodeField(benchmark::State& state)
{
    qg::LogCapture quiet;
    auto level = qg::test::MakeLargeLevel();
    // Seeded once and not again in the loop: the passes share one map but go on drawing from the
    // same random sequence.
    qg::Random::Global().Seed(5);
    level->Setup();
    qg::MapGenerator::GenerateMap(*level);
    double seconds = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        qg::TerrainGenerator::GenerateTerrain(*level);
        seconds += since(start);
        benchmark::DoNotOptimize(level->nodes.get());
    }
    state.counters["cells"] = double(level->map->Rows() * level->map->Columns());
    setFrameRatio(state, seconds);
}
BENCHMARK(BM_WorldNodeField)->Unit(benchmark::kMillisecond);

} // namespace
