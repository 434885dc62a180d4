#include "world/grid/pathfinder.h"

#include "world/grid/grid_manager.h"
#include "world/grid/grid_occupant.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>

namespace qg
{

std::atomic<bool> Pathfinder::useThreading{true};

const std::array<glm::ivec2, 8> Pathfinder::neighbours = {
    glm::ivec2(-1, 1), glm::ivec2(0, 1),   glm::ivec2(1, 1),   glm::ivec2(1, 0),
    glm::ivec2(1, -1), glm::ivec2(0, -1), glm::ivec2(-1, -1), glm::ivec2(-1, 0)};

namespace
{
Pathfinder* activePathfinder = nullptr;

float heuristic(const Vec2& p, const Vec2& goal)
{
    return 2.0f * (std::abs(p.x - goal.x) + std::abs(p.y - goal.y));
}

int startDirection(const Vec2& start, const Vec2& goal)
{
    Vec2 d = goal - start;
    float len = glm::length(d);
    if (len <= 0.0f)
        return 0;
    Vec2 n = d / len;
    float bearing = std::fmod(std::atan2(n.y, n.x) * -57.29578f + 90.0f + 360.0f, 360.0f);
    return (int(std::trunc(std::fmod(bearing + 22.5f + 360.0f, 360.0f) / 45.0f)) + 9) % 8;
}
} // namespace

Pathfinder::Pathfinder(GridManager& gridManager, int maxExpansions)
    : gridManager(gridManager), maxExpansions(maxExpansions)
{
    activePathfinder = this;
    if (useThreading)
        worker = std::thread([this] { workOnPaths(); });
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

void Pathfinder::AddRequest(const std::shared_ptr<PathRequest>& request)
{
    std::lock_guard lock(gridManager.PathLock());
    requests.push_back(request);
}

void Pathfinder::RemoveRequest(const std::shared_ptr<PathRequest>& request)
{
    std::lock_guard lock(gridManager.PathLock());
    auto it = std::find(requests.begin(), requests.end(), request);
    if (it != requests.end())
        requests.erase(it);
}

bool Pathfinder::ContainsRequest(const std::shared_ptr<PathRequest>& request)
{
    std::lock_guard lock(gridManager.PathLock());
    return std::find(requests.begin(), requests.end(), request) != requests.end();
}

void Pathfinder::RemoveRequestsOf(const GridOccupant* caller)
{
    std::lock_guard lock(gridManager.PathLock());
    requests.erase(std::remove_if(requests.begin(), requests.end(),
                                  [caller](const auto& r) { return r && r->Caller() == caller; }),
                   requests.end());
}

bool Pathfinder::TryGetSolvedPath(const std::shared_ptr<PathRequest>& request, Path& path)
{
    std::lock_guard lock(gridManager.PathLock());
    if (!request || !request->IsSolved())
        return false;
    path = request->CalculatedPath();
    return true;
}

size_t Pathfinder::RequestCount()
{
    std::lock_guard lock(gridManager.PathLock());
    return requests.size();
}

void Pathfinder::pass()
{
    for (size_t i = 0;; ++i)
    {
        std::lock_guard lock(gridManager.PathLock());
        if (i >= requests.size())
            return;
        std::shared_ptr<PathRequest> request = requests[i];
        if (request && !request->IsSolved())
            request->SolveRequest(calculatePath(*request));
    }
}

void Pathfinder::workOnPaths()
{
    do
    {
        pass();
        if (useThreading)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (threadIsWorking && useThreading);
}

void Pathfinder::StopThread()
{
    threadIsWorking = false;
    if (worker.joinable())
        worker.join();
}

Path Pathfinder::calculatePath(const PathRequest& request)
{
    const Grid& grid = gridManager.GetGrid();
    const GridOccupant* caller = request.Caller();
    const Vec2 endPos = request.EndPos();
    constexpr int n = Grid::TilesPerRow;

    // Nodes live in a deque so that parent pointers stay valid as it grows.
    std::deque<PathNode> nodes;
    std::array<PathNode*, size_t(n * n)> allNodes{};
    std::vector<PathNode*> open;

    auto tableSlot = [&](const Vec2& p) -> PathNode** {
        Vec2 r = grid.AbsoluteToRelative(p);
        int x = int(std::trunc(r.x));
        int y = int(std::trunc(r.y));
        if (x < 0 || y < 0 || x >= n || y >= n)
            return nullptr;
        return &allNodes[size_t(x * n + y)];
    };

    PathNode& start = nodes.emplace_back();
    start.tile = grid.GetTileAt(request.StartPos());
    start.hCost = heuristic(start.tile.gridPos, endPos);
    start.direction = startDirection(request.StartPos(), endPos);
    open.push_back(&start);

    int expansions = 0;
    lastPickCount = 0;
    while (!open.empty())
    {
        ++lastPickCount;
        size_t best = 0;
        for (size_t i = 1; i < open.size(); ++i)
            if (open[i]->TotalCosts() < open[best]->TotalCosts())
                best = i;
        PathNode* cur = open[best];
        open.erase(open.begin() + long(best));

        if (cur->tile.gridPos == endPos)
        {
            std::vector<const PathNode*> chain;
            for (const PathNode* p = cur; p; p = p->parentNode)
                chain.push_back(p);
            std::reverse(chain.begin(), chain.end());
            chain.erase(chain.begin());
            return Path::CreatePath(chain, true, caller, gridManager);
        }

        for (int k = 0; k < 8; ++k)
        {
            Vec2 p = cur->tile.gridPos + Vec2(neighbours[size_t(k)]);
            bool straight = p.x == cur->tile.gridPos.x || p.y == cur->tile.gridPos.y;
            float stepCost = (straight ? 1.0f : 1.414f) + PathNode::turnCost;
            PathNode** slot = tableSlot(p);
            if (slot && *slot)
            {
                PathNode* seen = *slot;
                if (!seen->visited && cur->gCost + stepCost < seen->gCost)
                {
                    seen->gCost = cur->gCost + stepCost;
                    seen->parentNode = cur;
                }
                continue;
            }
            if (!grid.IsInGrid(p))
                continue;
            Tile tile = grid.GetTileAt(p);
            if (!Grid::IsFreeTile(tile, caller) || !gridManager.CheckFreeAround(p, caller))
                continue;
            PathNode& node = nodes.emplace_back();
            node.tile = tile;
            node.parentNode = cur;
            node.gCost = cur->gCost + stepCost;
            node.hCost = heuristic(p, endPos);
            node.direction = k;
            open.push_back(&node);
            if (slot)
                *slot = &node;
        }
        cur->visited = true;
        if (++expansions >= maxExpansions)
            break;
    }
    return Path::CreatePath({}, false, caller, gridManager);
}

} // namespace qg
