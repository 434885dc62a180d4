#pragma once

#include "engine/core/maths.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace qg::play
{

// Routes over a field of one-unit cells: a cell may be walked where the
// terrain is ground and no solid scenery (a rock, a wall, a closed gate)
// stands in it. Diagonal steps are taken only where both sides are open, so a
// route never cuts a corner.
class RoutePlanner
{
public:
    // Whether the cell at (column, row) may be walked; the terrain and the
    // physics by default.
    using Walkable = std::function<bool(int column, int row)>;

    explicit RoutePlanner(Walkable walkable = {});

    // Waypoints from the start's cell to the goal, the goal itself last;
    // empty when no route joins them.
    std::vector<Vec3> Plan(const Vec3& from, const Vec3& to);
    // The straight line between the points stays on walkable cells, with the
    // given clearance to each side.
    bool LineIsWalkable(const Vec3& from, const Vec3& to, float clearance);
    bool IsWalkable(const Vec3& at);
    // Forgets what it learnt of the cells (gates open and close).
    void Forget() { known.clear(); }

    static constexpr float CELL = 1.0f;

private:
    bool walkableCell(int column, int row);
    static bool openByDefault(int column, int row);

    Walkable walkable;
    std::unordered_map<int64_t, bool> known;
};

} // namespace qg::play
