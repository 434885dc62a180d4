#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace
{

struct CrowdAvoider : qg::StandingObject
{
    bool tileIsFreeCondition(const qg::Tile&) const override { return false; }
};

// Path requests on a 30 by 30 window crowded with units that the walker must
// go around; reports the median and 99th percentile of one request.
void BM_PathRequestsCrowdedGrid(benchmark::State& state)
{
    qg::Pathfinder::useThreading = false;
    qg::World world;
    qg::GridManager grid;
    grid.CreateNewGrid(qg::Vec2(15, 15));
    qg::Random rng(99);
    for (int i = 0; i < 60; ++i)
    {
        auto* unit = world.CreateObject("crowd")->AddComponent<qg::StandingObject>();
        unit->gridRadius = 0.5f;
        unit->gridPos = qg::Vec2(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
        grid.BlockEachTile(unit);
    }
    auto* walker = world.CreateObject("walker")->AddComponent<CrowdAvoider>();
    walker->gridRadius = 0.3f;
    qg::Pathfinder finder(grid);
    std::vector<double> micros;
    for (auto _ : state)
    {
        qg::Vec2 from(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
        qg::Vec2 to(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
        qg::PathRequest request(from, to, walker);
        auto start = std::chrono::steady_clock::now();
        qg::Path path = finder.calculatePath(request);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(path);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty())
    {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["p99_frame_ratio"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)] / 33333.0;
    }
    qg::Pathfinder::useThreading = true;
}
BENCHMARK(BM_PathRequestsCrowdedGrid);

} // namespace
