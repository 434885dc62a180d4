#include "world/grid/pathfinder.h"

#include "core/context/scope.h"
#include "world/grid/grid_manager.h"
#include "world/grid/grid_occupant.h"

#include <algorithm>
#include <chrono>

namespace qg
{

std::atomic<bool> Pathfinder::useThreading{true};
std::atomic<int> Pathfinder::workerDelayMicros{0};

const std::array<glm::ivec2, 8> Pathfinder::neighbours = {
    glm::ivec2(-1, 1), glm::ivec2(0, 1),  glm::ivec2(1, 1),   glm::ivec2(1, 0),
    glm::ivec2(1, -1), glm::ivec2(0, -1), glm::ivec2(-1, -1), glm::ivec2(-1, 0)};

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
    for (int x = 0; x < Grid::TilesPerRow; ++x)
        for (int y = 0; y < Grid::TilesPerRow; ++y)
            if (grid.TileAt(x, y).blocked)
                blocked.push_back(x * Grid::TilesPerRow + y);
}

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

Path Pathfinder::calculatePath(const PathRequest& request)
{
    const GridOccupant* caller = request.Caller();
    const Grid& grid = gridManager.GetGrid();
    findBlocked(grid, blockedTiles);
    PathQuery query = queryFor(request, caller ? caller->Id() : -1, caller ? caller->GridRadius() : 0.0f,
                               grid, blockedTiles);
    Path path = mainSearch.Run(grid, query, maxExpansions);
    lastPickCount = mainSearch.PickCount();
    if (const TerrainNodeView* terrain = gridManager.Terrain())
        path.SetHeights(*terrain);
    return path;
}

void Pathfinder::searchJobs(Batch& batch, PathSearch& search, bool onWorker)
{
    for (Job& job : batch.jobs)
    {
        if (int delay = workerDelayMicros.load(); onWorker && delay > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
        job.path = search.Run(batch.window, job.query, maxExpansions);
        job.picks = search.PickCount();
    }
}

Pathfinder::Batch* Pathfinder::oldestOut()
{
    Batch* oldest = nullptr;
    for (Batch& b : batches)
        if (b.state != BatchState::Free && (!oldest || b.handOver < oldest->handOver))
            oldest = &b;
    return oldest;
}

void Pathfinder::HandOverRequests()
{
    ++handOvers;
    Batch* slot = nullptr;
    for (;;)
    {
        for (Batch& b : batches)
            if (b.state == BatchState::Free)
                slot = &b;
        if (slot)
            break;
        collectOldest(); // every slot out: the oldest is answered first
    }
    std::vector<Job>& jobs = slot->jobs;
    jobs.clear();
    for (Filed& entry : requests)
        if (!entry.handedOver && !entry.request->IsSolved())
        {
            entry.handedOver = true;
            jobs.push_back({entry.request, entry.ticket, {}, {}, 0});
        }
    if (jobs.empty())
        return;
    slot->window = gridManager.GetGrid();
    slot->handOver = handOvers;
    findBlocked(slot->window, blockedTiles);
    size_t i = 0;
    for (const Filed& entry : requests)
        if (i < jobs.size() && entry.ticket == jobs[i].ticket)
            jobs[i++].query =
                queryFor(*entry.request, entry.callerId, entry.gridRadius, slot->window, blockedTiles);
    if (!workerRuns())
        searchJobs(*slot, mainSearch, false);
    {
        std::lock_guard lock(handOverLock);
        slot->state = workerRuns() ? BatchState::Pending : BatchState::Done;
    }
    handOverSignal.notify_all();
}

void Pathfinder::collectOldest()
{
    Batch* batch = oldestOut();
    if (!batch)
        return;
    if (batch->state != BatchState::Done)
    {
        ++waitCount;
        std::unique_lock lock(handOverLock);
        handOverSignal.wait(lock, [batch] { return batch->state == BatchState::Done; });
    }
    const TerrainNodeView* terrain = gridManager.Terrain();
    for (Job& job : batch->jobs)
    {
        // A request withdrawn meanwhile is never solved.
        auto it = std::find_if(requests.begin(), requests.end(),
                               [&](const Filed& f) { return f.ticket == job.ticket; });
        if (it == requests.end())
            continue;
        it->handedOver = false;
        if (terrain)
            job.path.SetHeights(*terrain);
        job.request->SolveRequest(std::move(job.path));
        lastPickCount = job.picks;
    }
    batch->jobs.clear();
    batch->state = BatchState::Free;
}

void Pathfinder::CollectAnswers()
{
    while (Batch* batch = oldestOut())
    {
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

void Pathfinder::workerLoop()
{
    std::unique_lock lock(handOverLock);
    for (;;)
    {
        // Oldest first: the batches are answered in the order they came.
        Batch* next = nullptr;
        handOverSignal.wait(lock,
                            [&]
                            {
                                next = nullptr;
                                for (Batch& b : batches)
                                    if (b.state == BatchState::Pending &&
                                        (!next || b.handOver < next->handOver))
                                        next = &b;
                                return next || !threadIsWorking;
                            });
        // A batch handed over before the stop is still searched.
        if (next)
        {
            lock.unlock();
            searchJobs(*next, workerSearch, true);
            lock.lock();
            next->state = BatchState::Done;
            handOverSignal.notify_all();
            continue;
        }
        return;
    }
}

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
