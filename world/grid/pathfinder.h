#pragma once

#include "engine/core/maths.h"
#include "world/grid/grid.h"
#include "world/grid/path_query.h"
#include "world/grid/path_request.h"
#include "world/grid/path_search.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qg
{

class GridManager;
class GridOccupant;

// Bounded best-first search over the walkability window, served by one
// worker thread.
//
// The searches reach the game at two fixed points of the level's frame, so
// that a run never depends on how the threads are scheduled: after the units
// ran, HandOverRequests copies the window, judges its tiles for every
// unsolved request and hands them to the worker; before the units run in the
// next frame, CollectAnswers waits for the worker and gives the paths to the
// requests still listed. The worker reads only that copy and the requests'
// own copies of their inputs, never the live grid, a unit or the terrain;
// everything else here belongs to the main thread.
class Pathfinder
{
public:
    static std::atomic<bool> useThreading;
    static constexpr int defaultMaxExpansions = 100;
    static const std::array<glm::ivec2, 8> neighbours;
    // Test hook: the worker sleeps this many microseconds before each search.
    static std::atomic<int> workerDelayMicros;

    explicit Pathfinder(GridManager& gridManager, int maxExpansions = defaultMaxExpansions);
    ~Pathfinder();
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    // Files the request: its caller's id and radius are copied now.
    void AddRequest(const std::shared_ptr<PathRequest>& request);
    void RemoveRequest(const std::shared_ptr<PathRequest>& request);
    bool ContainsRequest(const std::shared_ptr<PathRequest>& request) const;
    // Removes every request of a unit that is going.
    void RemoveRequestsOf(const GridOccupant* caller);
    // When the request is solved, copies its path out.
    bool TryGetSolvedPath(const std::shared_ptr<PathRequest>& request, Path& path) const;
    size_t RequestCount() const { return requests.size(); }

    // The frame's two hand-over points (see above). Without a running worker
    // the searches run at once in HandOverRequests; the answers still wait
    // for CollectAnswers, so both ways give the same game.
    void CollectAnswers();
    void HandOverRequests();
    // One pass: hands every unsolved request over and collects the answers.
    void workOnPaths();
    void StopThread();
    bool ThreadIsWorking() const { return threadIsWorking; }

    // One search on the live window, on the main thread.
    Path calculatePath(const PathRequest& request);

    // Nodes picked from the open list by the search of the last answer given.
    int LastPickCount() const { return lastPickCount; }

    // The path finder of the running level, if any.
    static Pathfinder* Active();

private:
    struct Job
    {
        std::shared_ptr<PathRequest> request;
        PathQuery query;
        Path path;
        int picks = 0;
    };
    enum class Batch
    {
        None,    // nothing handed over
        Pending, // the worker owns window and jobs
        Done     // the main thread owns them again
    };

    // A listed request with what its caller was when it was filed.
    struct Filed
    {
        std::shared_ptr<PathRequest> request;
        int callerId;
        float gridRadius;
    };

    // Window indices of the blocked tiles.
    static void findBlocked(const Grid& window, std::vector<int>& blocked);
    static PathQuery queryFor(const PathRequest& request, int callerId, float gridRadius, const Grid& window,
                              const std::vector<int>& blocked);
    std::vector<Filed>::const_iterator find(const std::shared_ptr<PathRequest>& request) const;
    void searchJobs(PathSearch& search, bool onWorker);
    void workerLoop();
    bool workerRuns() const { return worker.joinable() && threadIsWorking; }

    GridManager& gridManager;
    int maxExpansions;
    int lastPickCount = 0;
    std::vector<Filed> requests; // in the order they were filed

    std::mutex handOverLock;
    std::condition_variable handOverSignal;
    Batch batch = Batch::None;
    Grid window;
    std::vector<Job> jobs;
    std::vector<int> blockedTiles; // main thread
    PathSearch workerSearch;
    PathSearch mainSearch;

    std::atomic<bool> threadIsWorking{true};
    std::thread worker;
};

} // namespace qg
