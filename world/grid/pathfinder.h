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

class Component;
class GridManager;
class GridOccupant;

// Bounded best-first search over the walkability window, served by one
// worker thread.
//
// The searches reach the game at two fixed points of the level's frame, so
// that a run never depends on how the threads are scheduled: after the units
// ran, HandOverRequests copies the window, judges its tiles for every
// request not yet handed over and hands them to the worker as one batch;
// before the units run, CollectAnswers gives the paths of every batch handed
// over at least AnswerLag hand-overs ago to the requests still listed,
// waiting for the worker only if it is not done yet. The game keeps a lag of
// zero: a request filed in frame N is answered in frame N + 1, and the worker
// searches while the rest of frame N runs (physics, drawing, the wait for the
// next frame). With a lag of one the answer comes in frame N + 2. The worker reads only the batch's copy and
// the requests' own copies of their inputs, never the live grid, a unit or the terrain; everything else here
// belongs to the main thread.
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
    // One pass: hands every request over and collects every answer.
    void workOnPaths();
    // Hand-overs a batch stays out before CollectAnswers gives its answers:
    // 0 (the game's) answers at the next collection, 1 one frame later.
    int AnswerLag() const { return answerLag; }
    void SetAnswerLag(int hand_overs);
    void StopThread();
    bool ThreadIsWorking() const { return threadIsWorking; }

    // One search on the live window, on the main thread.
    Path calculatePath(const PathRequest& request);

    // Nodes picked from the open list by the search of the last answer given.
    int LastPickCount() const { return lastPickCount; }
    // Collections that found the worker still searching and waited for it.
    uint64_t WaitCount() const { return waitCount; }

    // The path finder of the level the part runs in, if any.
    static Pathfinder* Of(const Component& part);

private:
    struct Job
    {
        std::shared_ptr<PathRequest> request;
        uint64_t ticket = 0;
        PathQuery query;
        Path path;
        int picks = 0;
    };
    enum class BatchState
    {
        Free,    // unused; the main thread owns it
        Pending, // the worker owns window and jobs
        Done     // the main thread owns them again
    };
    // Requests handed over together with the window they were judged on.
    // The slots are reused, so a steady frame allocates nothing.
    struct Batch
    {
        // Set under handOverLock; the main thread also reads it without.
        std::atomic<BatchState> state{BatchState::Free};
        uint64_t handOver = 0; // which hand-over made it
        Grid window;
        std::vector<Job> jobs;
    };
    static constexpr int maxLag = 1;
    static constexpr int batchSlots = maxLag + 1;

    // A listed request with what its caller was when it was filed.
    struct Filed
    {
        std::shared_ptr<PathRequest> request;
        int callerId;
        float gridRadius;
        uint64_t ticket; // tells a request filed again from its earlier filing
        bool handedOver; // in a batch still out
    };

    // Window indices of the blocked tiles.
    static void findBlocked(const Grid& window, std::vector<int>& blocked);
    static PathQuery queryFor(const PathRequest& request, int callerId, float gridRadius, const Grid& window,
                              const std::vector<int>& blocked);
    std::vector<Filed>::const_iterator find(const std::shared_ptr<PathRequest>& request) const;
    void searchJobs(Batch& batch, PathSearch& search, bool onWorker);
    // Gives the answers of the oldest batch out, waiting for it if need be.
    void collectOldest();
    Batch* oldestOut();
    void workerLoop();
    bool workerRuns() const { return worker.joinable() && threadIsWorking; }

    GridManager& gridManager;
    int maxExpansions;
    int lastPickCount = 0;
    uint64_t waitCount = 0;
    int answerLag = 0;
    uint64_t handOvers = 0;
    uint64_t nextTicket = 0;
    std::vector<Filed> requests; // in the order they were filed

    std::mutex handOverLock;
    std::condition_variable handOverSignal;
    std::array<Batch, batchSlots> batches;
    std::vector<int> blockedTiles; // main thread
    PathSearch workerSearch;
    PathSearch mainSearch;

    std::atomic<bool> threadIsWorking{true};
    std::thread worker;
};

} // namespace qg
