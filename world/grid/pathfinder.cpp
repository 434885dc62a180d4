#include "world/grid/pathfinder.h"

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

namespace
{
Pathfinder* activePathfinder = nullptr;
} // namespace

Pathfinder::Pathfinder(GridManager& gridManager, int maxExpansions)
    : gridManager(gridManager), maxExpansions(maxExpansions)
{
    activePathfinder = this;
    if (useThreading)
        worker = std::thread([this] { workerLoop(); });
}

Pathfinder::~Pathfinder()
{
    StopThread();
    if (activePathfinder == this)
        activePathfinder = nullptr;
}

Pathfinder* Pathfinder::Active()
{
    return activePathfinder;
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
    requests.push_back({request, caller ? caller->Id() : -1, caller ? caller->GridRadius() : 0.0f});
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

void Pathfinder::searchJobs(PathSearch& search, bool onWorker)
{
    for (Job& job : jobs)
    {
        if (int delay = workerDelayMicros.load(); onWorker && delay > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(delay));
        job.path = search.Run(window, job.query, maxExpansions);
        job.picks = search.PickCount();
    }
}

void Pathfinder::HandOverRequests()
{
    CollectAnswers(); // a batch still out is answered first
    jobs.clear();
    for (const Filed& entry : requests)
        if (!entry.request->IsSolved())
            jobs.push_back({entry.request, {}, {}, 0});
    if (jobs.empty())
        return;
    window = gridManager.GetGrid();
    findBlocked(window, blockedTiles);
    size_t i = 0;
    for (const Filed& entry : requests)
        if (!entry.request->IsSolved())
            jobs[i++].query =
                queryFor(*entry.request, entry.callerId, entry.gridRadius, window, blockedTiles);
    if (!workerRuns())
        searchJobs(mainSearch, false);
    {
        std::lock_guard lock(handOverLock);
        batch = workerRuns() ? Batch::Pending : Batch::Done;
    }
    handOverSignal.notify_all();
}

void Pathfinder::CollectAnswers()
{
    {
        std::unique_lock lock(handOverLock);
        handOverSignal.wait(lock, [this] { return batch != Batch::Pending; });
        if (batch == Batch::None)
            return;
        batch = Batch::None;
    }
    const TerrainNodeView* terrain = gridManager.Terrain();
    for (Job& job : jobs)
    {
        // A request withdrawn meanwhile is never solved.
        if (find(job.request) == requests.end())
            continue;
        if (terrain)
            job.path.SetHeights(*terrain);
        job.request->SolveRequest(std::move(job.path));
        lastPickCount = job.picks;
    }
    jobs.clear();
}

void Pathfinder::workOnPaths()
{
    HandOverRequests();
    CollectAnswers();
}

void Pathfinder::workerLoop()
{
    std::unique_lock lock(handOverLock);
    for (;;)
    {
        handOverSignal.wait(lock, [this] { return batch == Batch::Pending || !threadIsWorking; });
        // A batch handed over before the stop is still searched.
        if (batch == Batch::Pending)
        {
            lock.unlock();
            searchJobs(workerSearch, true);
            lock.lock();
            batch = Batch::Done;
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
