/*
 * Runs 1500 frames in which units stand on a grid, ask a path finder for routes and are replaced
 * when they die, with the finder's worker thread switched on. Each frame collects answers, files
 * new requests and hands them over, and only then moves or kills units, so the grid changes after
 * the handover. The grid outlives each finder that refers to it, as finders are replaced during
 * the run. Counts of solved paths and late searches are gathered on the way and checked at the
 * end.
 */
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace qg
{
namespace
{

// Units block and unblock tiles, file requests and die while the worker
// serves them; the window re-centres and the worker is restarted now and
// then, and slowed for a while, so that the collections overtake it. Meant
// to run under ThreadSanitizer too.
TEST(PathfinderStress, BlockingAndDyingUnitsWhileTheWorkerRuns)
{
    Pathfinder::useThreading = true;
    World world;
    GridManager grid;
    grid.CreateNewGrid(Vec2(15, 15));
    auto finder = std::make_unique<Pathfinder>(grid);
    // A dying unit withdraws its requests from the level's path finder.
    test::TestScope scope(world);
    // The lambda holds the pointer variable by reference, so after a restart the level hands out
    // the new finder.
    scope.level.ProvideBy<Pathfinder>([&] { return finder.get(); });
    // The fixed seed does not make runs identical: a walker with a pending request skips its draw,
    // so the timing of answers shifts all later draws.
    Random rng(1234);

    struct Walker
    {
        StandingObject* body;
        // Null while the unit has nothing pending; only then may it file again.
        std::shared_ptr<PathRequest> request;
    };
    std::vector<Walker> walkers;
    auto spawn = [&]
    {
        auto* body = world.CreateObject("unit")->AddComponent<StandingObject>();
        body->gridRadius = rng.Range(0.1f, 0.9f);
        body->gridPos = Vec2(float(rng.Range(2, 28)), float(rng.Range(2, 28)));
        grid.ForEachTileInRadius(body->gridPos, body->gridRadius, Vec2(0), grid.BlockHandler(), body);
        walkers.push_back({body, nullptr});
    };
    for (int i = 0; i < 12; ++i)
        spawn();

    int solved = 0;
    uint64_t late = 0;
    for (int frame = 0; frame < 1500; ++frame)
    {
        // Slows frames 600 to 899, which fall in the life of the second finder (frames 500 to
        // 999).
        Pathfinder::workerDelayMicros = frame >= 600 && frame < 900 ? 300 : 0;
        finder->CollectAnswers();
        for (auto& w : walkers)
        {
            Path path;
            if (w.request && finder->TryGetSolvedPath(w.request, path))
            {
                ++solved;
                finder->RemoveRequest(w.request);
                w.request.reset();
            }
            if (!w.request && rng.Value() < 0.3f)
            {
                w.request = std::make_shared<PathRequest>(
                    w.body->gridPos, Vec2(float(rng.Range(0, 30)), float(rng.Range(0, 30))), w.body);
                finder->AddRequest(w.request);
            }
        }
        // The grid changes and units die while the worker searches.
        finder->HandOverRequests();
        for (auto& w : walkers)
        {
            if (rng.Value() < 0.2f)
            {
                // Unblocking needs the position and radius the tiles were blocked with, so it
                // comes before gridPos changes.
                grid.ForEachTileInRadius(w.body->gridPos, w.body->gridRadius, Vec2(0), grid.UnblockHandler(),
                                         w.body);
                w.body->gridPos = Vec2(float(rng.Range(2, 28)), float(rng.Range(2, 28)));
                grid.ForEachTileInRadius(w.body->gridPos, w.body->gridRadius, Vec2(0), grid.BlockHandler(),
                                         w.body);
            }
        }
        if (rng.Value() < 0.1f && !walkers.empty())
        {
            size_t victim = size_t(rng.Range(0, int(walkers.size())));
            // A copy, because erase() removes the element while its body is still needed for
            // unblocking and destroying.
            Walker w = walkers[victim];
            walkers.erase(walkers.begin() + long(victim));
            grid.ForEachTileInRadius(w.body->gridPos, w.body->gridRadius, Vec2(0), grid.UnblockHandler(),
                                     w.body);
            world.Destroy(w.body->GetGameObject());
            spawn();
        }
        if (frame % 20 == 19)
            grid.CreateNewGrid(Vec2(15, 15));
        // True at frames 499, 999 and 1499. The late count is read before the finder is replaced,
        // and the walkers drop their requests because the new finder was never given them: a
        // walker still holding one would never ask again.
        if (frame % 500 == 499)
        {
            finder->StopThread();
            EXPECT_FALSE(finder->ThreadIsWorking());
            late += finder->LateSearchCount();
            for (auto& w : walkers)
                w.request.reset();
            finder = std::make_unique<Pathfinder>(grid);
        }
        world.Step(1.0f / 30.0f);
        if (frame % 10 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    finder->StopThread();
    Pathfinder::workerDelayMicros = 0;
    EXPECT_GT(solved, 0);
    EXPECT_GT(late, 0u) << "the slowed worker was overtaken";
}

} // namespace
} // namespace qg
