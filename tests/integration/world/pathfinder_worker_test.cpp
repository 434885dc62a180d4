#include "engine/scene/world.h"
#include "integration/world/test_bodies.h"
#include "support/test_scope.h"
#include "units/parts/standing_object.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"
#include "world/grid/terrain_node_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <sched.h>
#include <set>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qg
{
namespace
{

// Which threads called in: the path finder must ask units and the terrain
// on the main thread only.
struct ThreadLog
{
    void Note()
    {
        std::lock_guard lock(mutex);
        ids.insert(std::this_thread::get_id());
    }
    std::set<std::thread::id> Seen()
    {
        std::lock_guard lock(mutex);
        return ids;
    }
    std::mutex mutex;
    std::set<std::thread::id> ids;
};

// Refuses tiles other units block while `refusing`; a plain field, as a
// unit's target fields are.
struct ChoosyUnit : StandingObject
{
    bool tileIsFreeCondition(const Tile&) const override
    {
        log->Note();
        return !refusing;
    }
    bool refusing = true;
    ThreadLog* log = nullptr;
};

struct FlatTerrain : TerrainNodeView
{
    int NodeRows() const override { return 0; }
    int NodeColumns() const override { return 0; }
    bool IsGroundNode(int, int) const override { return true; }
    float GroundHeightAt(float, float) const override
    {
        log->Note();
        return height;
    }
    float height = 0.0f;
    ThreadLog* log = nullptr;
};

class PathfinderWorker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pathfinder::useThreading = true;
        terrain.log = &log;
        grid.SetTerrain(&terrain);
        grid.CreateNewGrid(Vec2(15, 15)); // window covers 0..29
        walker = test::AddBody<ChoosyUnit>(world, "walker");
        walker->gridRadius = 0.1f;
        walker->log = &log;
        // A wall across x = 10 with one gap at y = 27: refused, the way round
        // is long; allowed, the path is straight.
        auto* wall = test::AddBody(world, "wall");
        for (int y = 0; y < 27; ++y)
            grid.GetGrid().BlockTile({10.0f, float(y)}, wall);
    }
    void TearDown() override { Pathfinder::workerDelayMicros = 0; }

    // The answer without a worker, for comparison.
    Path reference(Vec2 from, Vec2 to)
    {
        Pathfinder::useThreading = false;
        Pathfinder sync(grid, 2000);
        Pathfinder::useThreading = true;
        auto request = std::make_shared<PathRequest>(from, to, walker);
        sync.AddRequest(request);
        sync.workOnPaths();
        return request->CalculatedPath();
    }

    World world;
    ThreadLog log;
    FlatTerrain terrain;
    GridManager grid;
    ChoosyUnit* walker = nullptr;
};

// Threads of this process running as background work, by id.
std::set<long> backgroundThreads()
{
    std::set<long> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    {
        const long id = std::stol(task.path().filename().string());
        if (sched_getscheduler(pid_t(id)) == SCHED_BATCH)
            ids.insert(id);
    }
    return ids;
}

// Woken at every hand-over, the worker must not preempt the thread that
// woke it: it runs as background work, and the main thread does not.
TEST_F(PathfinderWorker, TheWorkerRunsAsBackgroundWork)
{
    const std::set<long> before = backgroundThreads();
    const auto newlyMarked = [&]
    {
        std::set<long> ids;
        for (long id : backgroundThreads())
            if (!before.count(id))
                ids.insert(id);
        return ids;
    };
    std::set<long> marked;
    {
        Pathfinder finder(grid, 2000);
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((marked = newlyMarked()).empty() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NE(*marked.begin(), long(syscall(SYS_gettid)));
    EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}

TEST_F(PathfinderWorker, AnswersComeAtTheHandOverPointsOnly)
{
    Pathfinder finder(grid, 2000);
    auto request = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(12, 5), walker);
    finder.AddRequest(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(request->IsSolved()) << "nothing is searched before the hand-over";
    finder.HandOverRequests();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(request->IsSolved()) << "the answer waits for the collection point";
    finder.CollectAnswers();
    ASSERT_TRUE(request->IsSolved());
    EXPECT_TRUE(request->CalculatedPath().targetFound);
}

// The unit's fields, the grid and the terrain all change while the slowed
// worker searches: the answer is the one for the state at the hand-over,
// its heights come from the terrain at the collection, and the unit and
// the terrain are only ever asked on the main thread.
TEST_F(PathfinderWorker, ChangesDuringASearchDoNotReachIt)
{
    const Path around = reference({8, 5}, {12, 5});
    ASSERT_TRUE(around.targetFound);
    ASSERT_GT(around.originalWaypoints.size(), 20u) << "refused, the wall is walked round";

    Pathfinder::workerDelayMicros = 30000;
    Pathfinder finder(grid, 2000);
    auto request = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(12, 5), walker);
    finder.AddRequest(request);
    finder.HandOverRequests();
    walker->refusing = false;
    walker->gridRadius = 3.0f;
    grid.CreateNewGrid(Vec2(40, 40)); // frees the wall's tiles too
    FlatTerrain raised;
    raised.height = 2.5f;
    raised.log = &log;
    grid.SetTerrain(&raised);
    int picksBefore = finder.LastPickCount();
    finder.CollectAnswers();

    ASSERT_TRUE(request->IsSolved());
    const Path& got = request->CalculatedPath();
    ASSERT_EQ(got.originalWaypoints.size(), around.originalWaypoints.size());
    for (size_t i = 0; i < got.originalWaypoints.size(); ++i)
    {
        EXPECT_EQ(got.originalWaypoints[i].x, around.originalWaypoints[i].x);
        EXPECT_EQ(got.originalWaypoints[i].z, around.originalWaypoints[i].z);
        EXPECT_EQ(got.originalWaypoints[i].y, 2.5f);
    }
    EXPECT_EQ(picksBefore, 0) << "the pick count changes at the collection only";
    EXPECT_GT(finder.LastPickCount(), 0);
    EXPECT_EQ(log.Seen(), std::set<std::thread::id>{std::this_thread::get_id()});
}

// A worker that is not scheduled before the answers are due: the collection
// searches on the main thread both the request the worker has begun and the
// one it has not reached, and gives the paths the worker would have.
TEST_F(PathfinderWorker, AnswersDueBeforeTheWorkerSearchesComeFromTheMainThread)
{
    const Path around = reference({8, 5}, {12, 5});
    const Path straight = reference({8, 20}, {8, 24});
    Pathfinder::workerDelayMicros = 5000000;
    Pathfinder finder(grid, 2000);
    auto first = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(12, 5), walker);
    auto second = std::make_shared<PathRequest>(Vec2(8, 20), Vec2(8, 24), walker);
    finder.AddRequest(first);
    finder.AddRequest(second);
    finder.HandOverRequests();
    finder.CollectAnswers();

    ASSERT_TRUE(first->IsSolved());
    ASSERT_TRUE(second->IsSolved());
    EXPECT_EQ(finder.LateSearchCount(), 2u);
    for (auto [got, want] : {std::pair{first.get(), &around}, std::pair{second.get(), &straight}})
    {
        EXPECT_EQ(got->CalculatedPath().originalWaypoints, want->originalWaypoints);
        EXPECT_EQ(got->CalculatedPath().smoothedWaypoints, want->smoothedWaypoints);
    }
    finder.StopThread(); // wakes the sleeping worker
}

// Each answer is the one the main thread finds on the live window as the
// window fills, empties, moves on and comes back: a batch keeps only the
// window's layout, and each request brings which tiles its caller may enter.
TEST_F(PathfinderWorker, AnswersFollowTheWindowAsItMovesAndFills)
{
    struct Step
    {
        const char* name;
        Vec2 center; // laid out anew when it differs
        bool wall;   // across x = 10 below y = 27
        Vec2 from, to;
    };
    const Step steps[] = {
        {"the wall in the way", {15, 15}, true, {8, 5}, {12, 5}},
        {"the same window, the wall gone", {15, 15}, false, {8, 5}, {12, 5}},
        {"moved on, the goal beyond the old window", {30, 15}, false, {20, 5}, {40, 5}},
        {"back, the wall again", {15, 15}, true, {8, 5}, {12, 5}},
    };
    Pathfinder finder(grid, 2000);
    auto* rock = test::AddBody(world, "rock");
    grid.CreateNewGrid(Vec2(15, 15)); // without the fixture's wall
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        if (grid.GetGrid().Center() != step.center)
            grid.CreateNewGrid(step.center);
        for (int y = 0; y < 27; ++y)
        {
            if (step.wall)
                grid.GetGrid().BlockTile({10.0f, float(y)}, rock);
            else
                grid.GetGrid().UnblockTile({10.0f, float(y)}, rock);
        }
        auto request = std::make_shared<PathRequest>(step.from, step.to, walker);
        const Path want = finder.calculatePath(*request); // on the live window
        finder.AddRequest(request);
        finder.HandOverRequests();
        finder.CollectAnswers();

        ASSERT_TRUE(request->IsSolved());
        EXPECT_TRUE(want.targetFound);
        EXPECT_EQ(request->CalculatedPath().targetFound, want.targetFound);
        EXPECT_EQ(request->CalculatedPath().originalWaypoints, want.originalWaypoints);
        EXPECT_EQ(request->CalculatedPath().smoothedWaypoints, want.smoothedWaypoints);
    }
}

TEST_F(PathfinderWorker, WithdrawnAndDestroyedCallersGetNoAnswer)
{
    Pathfinder::workerDelayMicros = 10000;
    Pathfinder finder(grid);
    test::TestScope scope(world);
    scope.level.Provide<Pathfinder>(finder);
    auto withdrawn = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(8, 9), walker);
    auto* doomed = test::AddBody(world, "doomed");
    auto orphan = std::make_shared<PathRequest>(Vec2(3, 3), Vec2(6, 6), doomed);
    finder.AddRequest(withdrawn);
    finder.AddRequest(orphan);
    finder.HandOverRequests();
    finder.RemoveRequest(withdrawn);
    world.Destroy(doomed->GetGameObject());
    world.Step(0.0f); // its OnDestroy withdraws the request
    finder.CollectAnswers();
    EXPECT_FALSE(withdrawn->IsSolved());
    EXPECT_FALSE(orphan->IsSolved());
    EXPECT_EQ(finder.RequestCount(), 0u);
}

TEST_F(PathfinderWorker, StopThreadFinishesTheBatchHandedOver)
{
    Pathfinder::workerDelayMicros = 10000;
    Pathfinder finder(grid);
    auto request = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(8, 9), walker);
    finder.AddRequest(request);
    finder.HandOverRequests();
    finder.StopThread();
    EXPECT_FALSE(finder.ThreadIsWorking());
    finder.CollectAnswers();
    EXPECT_TRUE(request->IsSolved());

    // Without the worker, requests are searched on the main thread.
    auto later = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(8, 9), walker);
    finder.AddRequest(later);
    finder.workOnPaths();
    EXPECT_TRUE(later->IsSolved());
}

// A lag of one hand-over: a request filed in frame N is answered
// when frame N + 2 begins, never earlier, with or without the worker and
// however slow it is, and a request filed while a batch is out goes in the
// next batch. Frames here are: collect, file, hand over.
TEST_F(PathfinderWorker, WithALagAnswersComeTwoFramesAfterTheRequest)
{
    for (bool threaded : {true, false})
        for (int delay : {0, 20000})
        {
            SCOPED_TRACE(std::string(threaded ? "worker" : "main thread") + ", delay " +
                         std::to_string(delay));
            Pathfinder::useThreading = threaded;
            Pathfinder::workerDelayMicros = delay;
            Pathfinder finder(grid, 2000);
            finder.SetAnswerLag(1);
            auto first = std::make_shared<PathRequest>(Vec2(8, 5), Vec2(12, 5), walker);
            auto second = std::make_shared<PathRequest>(Vec2(8, 6), Vec2(12, 6), walker);
            auto withdrawn = std::make_shared<PathRequest>(Vec2(8, 7), Vec2(12, 7), walker);
            std::vector<std::string> seen;
            auto frame = [&](int n, const std::vector<std::shared_ptr<PathRequest>>& filed)
            {
                finder.CollectAnswers();
                std::string line = "frame " + std::to_string(n) + ":";
                for (auto* r : {&first, &second, &withdrawn})
                    line += (*r)->IsSolved() ? " solved" : " open";
                seen.push_back(line);
                for (const auto& r : filed)
                    finder.AddRequest(r);
                finder.HandOverRequests();
            };
            frame(1, {first, withdrawn});
            frame(2, {second});
            finder.RemoveRequest(withdrawn);
            frame(3, {});
            frame(4, {});
            frame(5, {});
            EXPECT_EQ(seen,
                      (std::vector<std::string>{"frame 1: open open open", "frame 2: open open open",
                                                "frame 3: solved open open", "frame 4: solved solved open",
                                                "frame 5: solved solved open"}));
            EXPECT_TRUE(first->CalculatedPath().targetFound);
        }
    Pathfinder::useThreading = true;
}

} // namespace
} // namespace qg
