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
// that a run never depends on how the threads are scheduled. HandOverRequests
// judges the window's tiles for every request not yet handed over and hands
// them to the worker as one batch, with a copy of the window's layout;
// CollectAnswers gives the paths of every batch handed over at least
// AnswerLag hand-overs ago to the requests still listed. The level ticks
// both at the start of its frame, before the units run: a request a unit
// files in frame N goes out in frame N + 1 and is answered in frame N + 2,
// and the worker searches beside the whole of frame N + 1.
//
// The collection never waits: a search the worker has not finished by then
// (it was not scheduled in time) runs on the main thread instead, on the
// same copy, so it gives the same path; LateSearchCount counts these. The
// worker reads only the batch's copy and the requests' own copies of their
// inputs, never the live grid, a unit or the terrain; everything else here
// belongs to the main thread.
class Pathfinder
{
public:
    static std::atomic<bool> useThreading;
    static constexpr int defaultMaxExpansions = 100;
    static const std::array<glm::ivec2, 8> neighbours;
    // Test hook: the worker sleeps this many microseconds before each search
    // (a stop wakes it).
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
    // 0 (the game's) answers at the next collection, 1 at the one after.
    int AnswerLag() const { return answerLag; }
    void SetAnswerLag(int hand_overs);
    void StopThread();
    bool ThreadIsWorking() const { return threadIsWorking; }

    // One search on the live window, on the main thread.
    Path calculatePath(const PathRequest& request);

    // Nodes picked from the open list by the search of the last answer given.
    int LastPickCount() const { return lastPickCount; }
    // Searches the collection ran on the main thread because the worker had
    // not finished them.
    uint64_t LateSearchCount() const { return lateSearches; }

    // The path finder of the level the part runs in, if any.
    static Pathfinder* Of(const Component& part);

private:
    enum class JobState
    {
        Open,      // nobody searches it yet
        Searching, // the worker searches it
        Done,      // the worker's path is ready
        Taken      // the main thread searches it
    };
    struct Job
    {
        Job(std::shared_ptr<PathRequest> request, uint64_t ticket)
            : request(std::move(request)), ticket(ticket)
        {
        }
        // Moved only while the main thread owns the batch.
        Job(Job&& other) noexcept
            : request(std::move(other.request)), ticket(other.ticket), query(other.query),
              path(std::move(other.path)), picks(other.picks),
              state(other.state.load(std::memory_order_relaxed))
        {
        }

        std::shared_ptr<PathRequest> request;
        uint64_t ticket = 0;
        PathQuery query;
        Path path; // written by whoever claimed the job
        int picks = 0;
        std::atomic<JobState> state{JobState::Open};
    };
    enum class BatchState
    {
        Free,    // unused; the main thread owns it
        Pending, // handed over and not collected yet
        Draining // collected while the worker was still in it
    };
    // Requests handed over together with the window they were judged on.
    // The slots are reused, so a steady frame allocates nothing.
    struct Batch
    {
        // Set under handOverLock; the main thread also reads it without.
        std::atomic<BatchState> state{BatchState::Free};
        bool workerInside = false; // under handOverLock
        bool workerPassed = false; // under handOverLock
        uint64_t handOver = 0;     // which hand-over made it
        GridLayout window;         // as it was at the hand-over
        std::vector<Job> jobs;
    };
    static constexpr int maxLag = 1;
    // Batches still out, and one the worker may still be leaving.
    static constexpr int batchSlots = maxLag + 2;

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
    // Claims every job nobody searches yet and searches it; how many it took.
    int searchOpenJobs(Batch& batch, PathSearch& search, bool onWorker);
    void pauseWorker();
    // Gives the answers of the oldest batch out; never waits for the worker.
    void collectOldest();
    Batch* oldestOut();
    Batch* nextForWorker();
    void workerLoop();
    bool workerRuns() const { return worker.joinable() && threadIsWorking; }

    GridManager& gridManager;
    int maxExpansions;
    int lastPickCount = 0;
    uint64_t lateSearches = 0;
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
