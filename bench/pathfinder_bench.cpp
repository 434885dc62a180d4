#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

struct CrowdAvoider : qg::StandingObject
{
    bool tileIsFreeCondition(const qg::Tile&) const override { return false; }
};

// Bodies take their ids when they start, and these never do.
template <class T = qg::StandingObject> T* addBody(qg::World& world, const char* name)
{
    static int nextId = 1;
    T* body = world.CreateObject(name)->AddComponent<T>();
    body->id = nextId++;
    return body;
}

// Sixty units of radius 0.5 standing about the window.
std::vector<qg::StandingObject*> placeCrowd(qg::World& world, qg::GridManager& grid, qg::Random& rng)
{
    std::vector<qg::StandingObject*> crowd;
    for (int i = 0; i < 60; ++i)
    {
        auto* unit = addBody(world, "crowd");
        unit->gridRadius = 0.5f;
        unit->gridPos = qg::Vec2(float(rng.Range(0, 30)), float(rng.Range(0, 30)));
        grid.BlockEachTile(unit);
        crowd.push_back(unit);
    }
    return crowd;
}

// Median, 99th percentile and slowest of a list of times in microseconds.
void reportTimes(benchmark::State& state, const std::string& name, std::vector<double>& micros)
{
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    double p99 = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters[name + "median_us"] = micros[micros.size() / 2];
    state.counters[name + "p99_us"] = p99;
    state.counters[name + "p99_frame_ratio"] = p99 / 33333.0;
    state.counters[name + "max_us"] = micros.back();
}

// Path requests on a 30 by 30 window crowded with units that the walker must
// go around; reports the median and 99th percentile of one request.
void BM_PathRequestsCrowdedGrid(benchmark::State& state)
{
    qg::Pathfinder::useThreading = false;
    qg::World world;
    qg::GridManager grid;
    grid.CreateNewGrid(qg::Vec2(15, 15));
    qg::Random rng(99);
    placeCrowd(world, grid, rng);
    auto* walker = addBody<CrowdAvoider>(world, "walker");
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
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(path);
    }
    reportTimes(state, "", micros);
    qg::Pathfinder::useThreading = true;
}
BENCHMARK(BM_PathRequestsCrowdedGrid);

} // namespace

namespace
{

// The hero's tile change re-centres the window on the main thread while the
// worker serves a crowd's requests, in the level's frame order: answers
// collected, requests filed and handed over, then the re-centre while the
// worker searches, and 0.5 ms standing for the rest of the frame. Reports the
// slowest and the 99th percentile re-centre, and the cost of a collection
// (with the searches the worker had not finished) and of a hand-over.
void BM_RecentreWhileWorkerSearches(benchmark::State& state)
{
    qg::Pathfinder::useThreading = true;
    qg::World world;
    qg::GridManager grid;
    grid.CreateNewGrid(qg::Vec2(15, 15));
    qg::Random rng(7);
    std::vector<qg::StandingObject*> crowd = placeCrowd(world, grid, rng);
    std::vector<CrowdAvoider*> walkers;
    std::vector<std::shared_ptr<qg::PathRequest>> requests(40);
    for (size_t i = 0; i < requests.size(); ++i)
    {
        walkers.push_back(addBody<CrowdAvoider>(world, "walker"));
        walkers.back()->gridRadius = 0.3f;
    }
    qg::Pathfinder finder(grid);
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::time_point from)
    { return std::chrono::duration<double, std::micro>(Clock::now() - from).count(); };
    std::vector<double> recentres, collections, handOvers;
    for (auto _ : state)
    {
        auto start = Clock::now();
        finder.CollectAnswers();
        collections.push_back(micros(start));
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
        start = Clock::now();
        finder.HandOverRequests();
        handOvers.push_back(micros(start));
        start = Clock::now();
        grid.CreateNewGrid(qg::Vec2(15, 15));
        recentres.push_back(micros(start));
        for (qg::StandingObject* unit : crowd)
            grid.BlockEachTile(unit);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    finder.StopThread();
    reportTimes(state, "recentre_", recentres);
    reportTimes(state, "collect_", collections);
    reportTimes(state, "hand_over_", handOvers);
}
BENCHMARK(BM_RecentreWhileWorkerSearches)->Iterations(2000);

} // namespace
