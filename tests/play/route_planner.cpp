/*
 * Finds ways over a grid of cells on the x-z plane. Plan runs an A* search from cell to cell,
 * while LineIsWalkable samples a straight line. Both rest on walkableCell, which asks the caller's
 * predicate if there is one and otherwise probes terrain and physics. Those probes are remembered
 * in the planner until Forget is called, so a changed scene goes unseen until then.
 */
#include "tests/play/route_planner.h"

#include "core/context/scope.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "units/combat/attackable.h"
#include "units/loot/collectable.h"
#include "units/loot/destructable.h"
#include "world/terrain/terrain_manager.h"
#include "world/terrain/terrain_node.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace qg::play
{

namespace
{
glm::ivec2 cellOf(const Vec3& at)
{
    // Floor rather than a plain cast, which would round towards zero: x = -0.3 belongs to cell -1,
    // not to cell 0.
    return {int(std::floor(at.x / RoutePlanner::CELL)), int(std::floor(at.z / RoutePlanner::CELL))};
}

Vec3 centreOf(glm::ivec2 cell)
{
    return Vec3((float(cell.x) + 0.5f) * RoutePlanner::CELL, 0.0f,
                (float(cell.y) + 0.5f) * RoutePlanner::CELL);
}

int64_t keyOf(glm::ivec2 cell)
{
    // The row passes through uint32_t so that a negative one does not spread its sign over the
    // column's half: (0, -1) becomes 4294967295, with the upper 32 bits still 0.
    return (int64_t(cell.x) << 32) ^ int64_t(uint32_t(cell.y));
}
} // namespace

RoutePlanner::RoutePlanner(Walkable walkable) : walkable(std::move(walkable)) {}

// Ground, and no solid collider of the scenery in the cell: units, pick-ups
// and what breaks to a strike are no obstacles.
bool RoutePlanner::openByDefault(int column, int row)
{
    const TerrainManager& terrain = TerrainManager::Of(ScopeOf(World::Current()));
    Vec3 at = centreOf({column, row});
    Vec2 node = TerrainNode::World2Grid(at);
    // The grid's y is the row and goes first, x the column second.
    if (!terrain.IsGroundNode(int(node.y), int(node.x)))
        return false;
    // Low enough to meet what lies on the ground (pipes, roots), which stops
    // the hero as well as a wall does.
    at.y = terrain.HeightAt(at) + 0.5f;
    static const uint32_t solid = (1u << 0) | (1u << uint32_t(Layers::NameToLayer("Doodads")));
    // At half a unit above the ground, a sphere of radius 0.5 touches the ground and spans the
    // cell's width.
    for (Collider* collider : Physics::OverlapSphere(at, 0.5f, solid))
    {
        if (collider->IsTrigger())
            continue;
        const GameObject* object = collider->GetGameObject();
        if (object->GetComponent<Attackable>() || object->GetComponent<Destructable>() ||
            object->GetComponent<Collectable>())
            continue;
        return false;
    }
    return true;
}

bool RoutePlanner::walkableCell(int column, int row)
{
    // The caller's answers are not stored, so they may change from call to call; only the default
    // probe is cached.
    if (walkable)
        return walkable(column, row);
    // One lookup serves both cases: the placeholder false is overwritten at once when the cell is
    // new.
    auto [it, added] = known.try_emplace(keyOf({column, row}), false);
    if (added)
        it->second = openByDefault(column, row);
    return it->second;
}

bool RoutePlanner::IsWalkable(const Vec3& at)
{
    // The height of the point plays no part.
    glm::ivec2 cell = cellOf(at);
    return walkableCell(cell.x, cell.y);
}

bool RoutePlanner::LineIsWalkable(const Vec3& from, const Vec3& to, float clearance)
{
    Vec2 a(from.x, from.z), b(to.x, to.z);
    Vec2 along = b - a;
    float length = glm::length(along);
    if (length < 1e-3f)
        return true;
    Vec2 side = Vec2(-along.y, along.x) / length * clearance;
    // Samples lie at most half a unit apart: a length of 1.2 gives 3 steps of 0.4. The loop starts
    // at 1, so the start point itself is not tested, but the end point is.
    int steps = int(std::ceil(length / 0.5f));
    for (int i = 1; i <= steps; ++i)
    {
        Vec2 p = a + along * (float(i) / float(steps));
        for (Vec2 q : {p, p + side, p - side})
            if (!IsWalkable(Vec3(q.x, 0.0f, q.y)))
                return false;
    }
    return true;
}

std::vector<Vec3> RoutePlanner::Plan(const Vec3& from, const Vec3& to)
{
    const glm::ivec2 start = cellOf(from);
    // A goal in a blocked cell (a chest, a switch on a wall) is reached from
    // the nearest open cell around it.
    glm::ivec2 goal = cellOf(to);
    // The square grows from one cell to three around the goal, and the first open cell in scan
    // order ends the search. If none is open, the goal stays blocked and can be reached only when
    // it is the start cell.
    for (int r = 1; r <= 3 && !walkableCell(goal.x, goal.y); ++r)
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                if (!walkableCell(goal.x, goal.y) && walkableCell(cellOf(to).x + dx, cellOf(to).y + dy))
                    goal = cellOf(to) + glm::ivec2(dx, dy);

    struct Open
    {
        float estimate;
        float cost;
        glm::ivec2 cell;
        bool operator>(const Open& other) const { return estimate > other.estimate; }
    };
    // With std::greater the lowest estimate comes out on top; the default order would give the
    // highest.
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    std::unordered_map<int64_t, float> best;
    std::unordered_map<int64_t, glm::ivec2> cameFrom;
    auto heuristic = [&](glm::ivec2 c) { return glm::length(Vec2(c - goal)); };
    open.push({heuristic(start), 0.0f, start});
    best[keyOf(start)] = 0.0f;
    // Bounds the search on a field without edges; outdated entries taken from the queue count too.
    constexpr int maxExpansions = 60000;
    bool found = false;
    for (int expanded = 0; !open.empty() && expanded < maxExpansions; ++expanded)
    {
        Open current = open.top();
        open.pop();
        if (current.cell == goal)
        {
            found = true;
            break;
        }
        // A cell is pushed again when a cheaper way to it turns up. The dearer entry stays in the
        // queue and is dropped here.
        if (current.cost > best[keyOf(current.cell)])
            continue;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
            {
                if (dx == 0 && dy == 0)
                    continue;
                glm::ivec2 next = current.cell + glm::ivec2(dx, dy);
                if (!walkableCell(next.x, next.y))
                    continue;
                // A step from (4, 4) to (5, 5) needs both (5, 4) and (4, 5) open.
                if (dx != 0 && dy != 0 &&
                    (!walkableCell(current.cell.x + dx, current.cell.y) ||
                     !walkableCell(current.cell.x, current.cell.y + dy)))
                    continue;
                float cost = current.cost + (dx != 0 && dy != 0 ? 1.41421f : 1.0f);
                auto it = best.find(keyOf(next));
                if (it != best.end() && it->second <= cost)
                    continue;
                best[keyOf(next)] = cost;
                cameFrom[keyOf(next)] = current.cell;
                open.push({cost + heuristic(next), cost, next});
            }
    }
    if (!found)
        return {};
    // The exact goal point stands in for the centre of the goal's cell, and the start's cell is
    // left out. With start and goal in one cell the route is just that point, so an empty result
    // always means failure.
    std::vector<Vec3> route{to};
    for (glm::ivec2 c = goal; c != start; c = cameFrom[keyOf(c)])
        if (c != goal)
            route.push_back(centreOf(c));
    std::reverse(route.begin(), route.end());
    return route;
}

} // namespace qg::play
