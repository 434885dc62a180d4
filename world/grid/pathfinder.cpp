/*
 * Lists filed requests, passes them to a worker thread in batches and gives the paths back. A
 * batch goes from Free to Pending at hand-over and returns to Free on collection, by way of
 * Draining if the worker is still inside. Each job's atomic state settles which thread claims it,
 * while handOverLock guards the batch flags. Answers are matched to list entries by ticket, so
 * removed requests drop out.
 */
#include "world/grid/pathfinder.h"

#include "core/context/scope.h"
#include "engine/core/background_thread.h"
#include "world/grid/grid_manager.h"
#include "world/grid/grid_occupant.h"

#include <algorithm>
#include <bitset>
#include <chrono>

namespace qg
{

std::atomic<bool> Pathfinder::useThreading{true};
std::atomic<int> Pathfinder::workerDelayMicros{0};

// PathNode::direction indexes this table, and startDirection in the search computes its result for
// this order, so the two must change together.
const std::array<glm::ivec2, 8> Pathfinder::neighbours = {
    glm::ivec2(-1, 1), glm::ivec2(0, 1),  glm::ivec2(1, 1),   glm::ivec2(1, 0),
    glm::ivec2(1, -1), glm::ivec2(0, -1), glm::ivec2(-1, -1), glm::ivec2(-1, 0)};

// useThreading is read once, here; changing it later does not affect this instance.
Pathfinder::Pathfinder(GridManager& gridManager, int maxExpansions)
    : gridManager(gridManager), maxExpansions(maxExpansions)
{
    if (useThreading)
        worker = std::thread([this] { workerLoop(); });
}

Pathfinder::~Pathfinder()
{
    StopThread();
}

Pathfinder* Pathfinder::Of(const Component& part)
{
    return ScopeOf(part).Find<Pathfinder>().Get();
}

std::vector<Pathfinder::Filed>::const_iterator
Pathfinder::find(const std::shared_ptr<PathRequest>& request) const
{
    return std::find_if(requests.begin(), requests.end(),
                        [&](const Filed& f) { return f.request == request; });
}

// A null request is ignored. Each filing gets a fresh ticket, so a request removed and filed again
// is not answered by a batch from its earlier filing.
void Pathfinder::AddRequest(const std::shared_ptr<PathRequest>& request)
{
    if (!request)
        return;
    const GridOccupant* caller = request->Caller();
    requests.push_back(
        {request, caller ? caller->Id() : -1, caller ? caller->GridRadius() : 0.0f, ++nextTicket, false});
}

void Pathfinder::SetAnswerLag(int handOverCount)
{
    answerLag = std::clamp(handOverCount, 0, maxLag);
}

// Only the list entry goes. A job already handed over keeps its own reference to the request and
// may still be searched, but its ticket is no longer found and its path is dropped.
void Pathfinder::RemoveRequest(const std::shared_ptr<PathRequest>& request)
{
    auto it = find(request);
    if (it != requests.end())
        requests.erase(it);
}

bool Pathfinder::ContainsRequest(const std::shared_ptr<PathRequest>& request) const
{
    return find(request) != requests.end();
}

// Must run before the unit is destroyed, because queryFor hands the caller's pointer to
// Grid::IsFreeTile. Batches already out work on copied queries and do not touch the unit.
void Pathfinder::RemoveRequestsOf(const GridOccupant* caller)
{
    std::erase_if(requests, [caller](const Filed& f) { return f.request->Caller() == caller; });
}

bool Pathfinder::TryGetSolvedPath(const std::shared_ptr<PathRequest>& request, Path& path) const
{
    if (!request || !request->IsSolved())
        return false;
    path = request->CalculatedPath();
    return true;
}

void Pathfinder::findBlocked(const Grid& grid, std::vector<int>& blocked)
{
    blocked.clear();
    const std::bitset<Grid::TileCount>& mask = grid.BlockedTiles();
    for (int index = 0; index < Grid::TileCount; ++index)
        if (mask.test(size_t(index)))
            blocked.push_back(index);
}

// Starts with every tile free and asks only about blocked ones, which may still be free for this
// caller. With 30 tiles per row, index 95 is column 3, row 5.
PathQuery Pathfinder::queryFor(const PathRequest& request, int callerId, float gridRadius, const Grid& grid,
                               const std::vector<int>& blocked)
{
    PathQuery query;
    query.startPos = request.StartPos();
    query.endPos = request.EndPos();
    query.callerId = callerId;
    query.gridRadius = gridRadius;
    query.freeTiles.set();
    // The caller's free-tile condition is asked here, on the main thread, for
    // every tile another unit blocks.
    const GridOccupant* caller = request.Caller();
    for (int index : blocked)
    {
        const Tile& tile = grid.TileAt(index / Grid::TilesPerRow, index % Grid::TilesPerRow);
        query.freeTiles.set(size_t(index), Grid::IsFreeTile(tile, caller));
    }
    return query;
}

// Leaves the request unsolved and unlisted; id and radius are the caller's current ones, not those
// from filing.
Path Pathfinder::calculatePath(const PathRequest& request)
{
    const GridOccupant* caller = request.Caller();
    const Grid& grid = gridManager.GetGrid();
    findBlocked(grid, blockedTiles);
    PathQuery query = queryFor(request, caller ? caller->Id() : -1, caller ? caller->GridRadius() : 0.0f,
                               grid, blockedTiles);
    Path path = mainSearch.Run(grid.Layout(), query, maxExpansions);
    lastPickCount = mainSearch.PickCount();
    if (const TerrainNodeView* terrain = gridManager.Terrain())
        path.SetHeights(*terrain);
    return path;
}

void Pathfinder::pauseWorker()
{
    int delay = workerDelayMicros.load();
    if (delay <= 0)
        return;
    // Waiting on the signal lets StopThread cut the delay short; a hand-over's notify fails the
    // predicate and the wait goes on.
    std::unique_lock lock(handOverLock);
    handOverSignal.wait_for(lock, std::chrono::microseconds(delay), [this] { return !threadIsWorking; });
}

int Pathfinder::searchOpenJobs(Batch& batch, PathSearch& search, bool onWorker)
{
    int searched = 0;
    for (Job& job : batch.jobs)
    {
        // Set anew for each job, because a failed exchange overwrites it with the state it found.
        JobState open = JobState::Open;
        if (!job.state.compare_exchange_strong(open, onWorker ? JobState::Searching : JobState::Taken,
                                               std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        if (onWorker)
            pauseWorker();
        job.path = search.Run(batch.window, job.query, maxExpansions);
        job.picks = search.PickCount();
        // The release store publishes path and picks to the acquire load in collectOldest. Jobs
        // the main thread took need no such step, as it reads them itself.
        if (onWorker)
            job.state.store(JobState::Done, std::memory_order_release);
        ++searched;
    }
    return searched;
}

// Main thread only. It needs no lock, since no other thread moves a batch into or out of Pending.
Pathfinder::Batch* Pathfinder::oldestOut()
{
    Batch* oldest = nullptr;
    for (Batch& b : batches)
        if (b.state == BatchState::Pending && (!oldest || b.handOver < oldest->handOver))
            oldest = &b;
    return oldest;
}

void Pathfinder::HandOverRequests()
{
    // Counted even when nothing goes out, so the answer lag is measured in calls, not in batches.
    ++handOvers;
    Batch* slot = nullptr;
    for (;;)
    {
        for (Batch& b : batches)
            if (b.state == BatchState::Free)
                slot = &b;
        if (slot)
            break;
        // Every slot out: the oldest is answered first. The worker is in one
        // batch at most, so collecting them all frees a slot.
        collectOldest();
    }
    std::vector<Job>& jobs = slot->jobs;
    jobs.clear();
    for (Filed& entry : requests)
        if (!entry.handedOver && !entry.request->IsSolved())
        {
            entry.handedOver = true;
            jobs.emplace_back(entry.request, entry.ticket);
        }
    if (jobs.empty())
        return;
    // A search reads only the window's layout, and its query says which
    // tiles its caller may enter.
    const Grid& live = gridManager.GetGrid();
    slot->window = live.Layout();
    slot->handOver = handOvers;
    findBlocked(live, blockedTiles);
    // Jobs were added in list order, so one pass pairs them: an entry whose ticket is not the next
    // job's was skipped above.
    size_t i = 0;
    for (const Filed& entry : requests)
        if (i < jobs.size() && entry.ticket == jobs[i].ticket)
            jobs[i++].query = queryFor(*entry.request, entry.callerId, entry.gridRadius, live, blockedTiles);
    const bool toWorker = workerRuns();
    if (!toWorker)
        searchOpenJobs(*slot, mainSearch, false);
    {
        // The slot must be filled completely before this point, since the worker may enter once it
        // is Pending. workerPassed keeps it out of a batch already searched here.
        std::lock_guard lock(handOverLock);
        slot->workerPassed = !toWorker;
        slot->state = BatchState::Pending;
    }
    if (toWorker)
        handOverSignal.notify_all();
}

void Pathfinder::collectOldest()
{
    Batch* batch = oldestOut();
    if (!batch)
        return;
    // What the worker has not started is searched here; it skips what is taken.
    lateSearches += uint64_t(searchOpenJobs(*batch, mainSearch, false));
    const TerrainNodeView* terrain = gridManager.Terrain();
    for (Job& job : batch->jobs)
    {
        // A request withdrawn meanwhile is never solved.
        auto it = std::find_if(requests.begin(), requests.end(),
                               [&](const Filed& f) { return f.ticket == job.ticket; });
        if (it == requests.end())
            continue;
        // The entry stays listed until it is removed; being solved keeps it from going out again.
        it->handedOver = false;
        Path path;
        if (job.state.load(std::memory_order_acquire) == JobState::Searching)
        {
            // The worker is still in it: the same search, run here, gives
            // the same path, and the worker's is dropped.
            path = mainSearch.Run(batch->window, job.query, maxExpansions);
            lastPickCount = mainSearch.PickCount();
            ++lateSearches;
        }
        else
        {
            path = std::move(job.path);
            lastPickCount = job.picks;
        }
        if (terrain)
            path.SetHeights(*terrain);
        job.request->SolveRequest(std::move(path));
    }
    {
        std::lock_guard lock(handOverLock);
        // The worker may still be in its last search: it frees the slot as
        // it leaves, and the jobs stay until the slot is used again.
        if (batch->workerInside)
        {
            batch->state = BatchState::Draining;
            return;
        }
        batch->state = BatchState::Free;
    }
    batch->jobs.clear();
}

void Pathfinder::CollectAnswers()
{
    while (Batch* batch = oldestOut())
    {
        // With lag 1, the batch of hand-over 7 gives 8 > 7 and stays out; after hand-over 8, 8 > 8
        // fails and it is collected. Batches come oldest first, so the first one too young ends
        // the loop.
        if (batch->handOver + uint64_t(answerLag) > handOvers)
            break;
        collectOldest();
    }
}

void Pathfinder::workOnPaths()
{
    HandOverRequests();
    while (oldestOut())
        collectOldest();
}

// Call with handOverLock held: both threads write workerPassed.
Pathfinder::Batch* Pathfinder::nextForWorker()
{
    // Oldest first: the batches are searched in the order they came.
    Batch* next = nullptr;
    for (Batch& b : batches)
        if (b.state == BatchState::Pending && !b.workerPassed && (!next || b.handOver < next->handOver))
            next = &b;
    return next;
}

void Pathfinder::workerLoop()
{
    // Woken at each hand-over, the worker must not take the frame's core.
    RunAsBackgroundThread();
    std::unique_lock lock(handOverLock);
    for (;;)
    {
        Batch* next = nullptr;
        handOverSignal.wait(lock, [&] { return (next = nextForWorker()) || !threadIsWorking; });
        // A batch handed over before the stop is still searched.
        if (!next)
            return;
        next->workerInside = true;
        // Searching unlocked lets the main thread hand over and collect meanwhile; workerInside,
        // set before, keeps the slot from being reused.
        lock.unlock();
        searchOpenJobs(*next, workerSearch, true);
        lock.lock();
        next->workerInside = false;
        next->workerPassed = true;
        if (next->state == BatchState::Draining)
            next->state = BatchState::Free;
    }
}

// Can be called again, as the thread is no longer joinable after the first join. The flag changes
// under the lock so that the worker cannot miss the notify between testing its condition and
// starting to wait.
void Pathfinder::StopThread()
{
    {
        std::lock_guard lock(handOverLock);
        threadIsWorking = false;
    }
    handOverSignal.notify_all();
    if (worker.joinable())
        worker.join();
}

} // namespace qg
