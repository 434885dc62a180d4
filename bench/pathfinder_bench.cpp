#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <thread>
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

namespace
{

// The hero's tile change re-centres the window on the main thread while the
// worker serves a crowd's requests; reports the slowest and the 99th
// percentile re-centre, which include any wait for the worker.
void BM_RecentreWhileWorkerSearches(benchmark::State& state)
{
    qg::Pathfinder::useThreading = true;
    qg::World world;
    qg::GridManager grid;
    grid.CreateNewGrid(qg::Vec2(15, 15));
    qg::Random rng(7);
    std::vector<qg::StandingObject*> crowd;
    for (int i = 0; i < 60; ++i)
    {
        auto* unit = world.CreateObject("crowd")->AddComponent<qg::StandingObject>();
        unit->gridRadius = 0.5f;
        unit->gridPos = qg::Vec2(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
        crowd.push_back(unit);
    }
    std::vector<CrowdAvoider*> walkers;
    std::vector<std::shared_ptr<qg::PathRequest>> requests(40);
    for (size_t i = 0; i < requests.size(); ++i)
    {
        walkers.push_back(world.CreateObject("walker")->AddComponent<CrowdAvoider>());
        walkers.back()->gridRadius = 0.3f;
    }
    qg::Pathfinder finder(grid);
    std::vector<double> micros;
    for (auto _ : state)
    {
        for (size_t i = 0; i < requests.size(); ++i)
        {
            qg::Path path;
            if (requests[i] && !finder.TryGetSolvedPath(requests[i], path))
                continue;
            if (requests[i])
                finder.RemoveRequest(requests[i]);
            qg::Vec2 from(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
            qg::Vec2 to(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
            requests[i] = std::make_shared<qg::PathRequest>(from, to, walkers[i]);
            finder.AddRequest(requests[i]);
        }
        auto start = std::chrono::steady_clock::now();
        grid.CreateNewGrid(qg::Vec2(15, 15));
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        for (qg::StandingObject* unit : crowd)
            grid.BlockEachTile(unit);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    finder.StopThread();
    std::sort(micros.begin(), micros.end());
    if (!micros.empty())
    {
        state.counters["recentre_max_us"] = micros.back();
        state.counters["recentre_p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
        state.counters["recentre_median_us"] = micros[micros.size() / 2];
    }
}
BENCHMARK(BM_RecentreWhileWorkerSearches)->Iterations(2000);

} // namespace
