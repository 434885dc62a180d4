#pragma once

#include "engine/core/maths.h"
#include "world/grid/path_request.h"
#include "world/grid/tile.h"

#include <array>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace qg
{

class GridManager;
class GridOccupant;

// Search record of one tile during one search.
struct PathNode
{
    static constexpr float turnCost = 0.0f;

    Tile tile;
    const PathNode* parentNode = nullptr;
    float gCost = 0.0f;
    float hCost = 0.0f;
    bool visited = false;
    int direction = 0;

    float TotalCosts() const { return gCost + hCost; }
    bool HasParentNode() const { return parentNode != nullptr; }
};

// Bounded best-first search over the walkability window, served by one worker
// thread that passes over the pending requests every 5 ms. The grid
// manager's path lock guards the request list, each request's result and the
// grid; the worker holds it for the whole search of one request.
class Pathfinder
{
public:
    static std::atomic<bool> useThreading;
    static constexpr int defaultMaxExpansions = 100;
    static const std::array<glm::ivec2, 8> neighbours;

    explicit Pathfinder(GridManager& gridManager, int maxExpansions = defaultMaxExpansions);
    ~Pathfinder();
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    void AddRequest(const std::shared_ptr<PathRequest>& request);
    void RemoveRequest(const std::shared_ptr<PathRequest>& request);
    bool ContainsRequest(const std::shared_ptr<PathRequest>& request);
    // Removes every request of a unit, so that the worker never reads a unit
    // that is being destroyed. Returns once no search for it is running.
    void RemoveRequestsOf(const GridOccupant* caller);
    // Under the lock: when the request is solved, copies its path out.
    bool TryGetSolvedPath(const std::shared_ptr<PathRequest>& request, Path& path);
    size_t RequestCount();

    // One pass over the requests, repeated with a 5 ms pause while the
    // worker runs; with threading off, exactly one pass.
    void workOnPaths();
    void StopThread();
    bool ThreadIsWorking() const { return threadIsWorking; }

    // The search itself; callers hold the path lock.
    Path calculatePath(const PathRequest& request);

    // Nodes picked from the open list by the last search.
    int LastPickCount() const { return lastPickCount; }

    // The path finder of the running level, if any.
    static Pathfinder* Active();

private:
    void pass();

    GridManager& gridManager;
    int maxExpansions;
    int lastPickCount = 0;
    std::vector<std::shared_ptr<PathRequest>> requests;
    std::atomic<bool> threadIsWorking{true};
    std::thread worker;
};

} // namespace qg
