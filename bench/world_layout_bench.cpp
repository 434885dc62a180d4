// Layout and node field of the largest test definition, in 33.3 ms frames.

#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "world/map_generator.h"
#include "world/terrain_generator.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr double frameSeconds = 1.0 / 30.0;

void setFrameRatio(benchmark::State& state)
{
    // Seconds per iteration divided by one frame.
    state.counters["frames"] = benchmark::Counter(frameSeconds, benchmark::Counter::kIsIterationInvariantRate |
                                                                    benchmark::Counter::kInvert);
}

void BM_WorldLayout(benchmark::State& state)
{
    qg::LogCapture quiet;
    uint32_t seed = 1;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto level = qg::test::MakeLargeLevel();
        qg::Random::Global().Seed(seed++);
        level->Setup();
        state.ResumeTiming();
        qg::MapGenerator::GenerateMap(*level);
        benchmark::DoNotOptimize(level->map.get());
    }
    setFrameRatio(state);
}
BENCHMARK(BM_WorldLayout)->Unit(benchmark::kMillisecond);

void BM_WorldNodeField(benchmark::State& state)
{
    qg::LogCapture quiet;
    auto level = qg::test::MakeLargeLevel();
    qg::Random::Global().Seed(5);
    level->Setup();
    qg::MapGenerator::GenerateMap(*level);
    for (auto _ : state)
    {
        qg::TerrainGenerator::GenerateTerrain(*level);
        benchmark::DoNotOptimize(level->nodes.get());
    }
    state.counters["cells"] = double(level->map->Rows() * level->map->Columns());
    setFrameRatio(state);
}
BENCHMARK(BM_WorldNodeField)->Unit(benchmark::kMillisecond);

} // namespace
