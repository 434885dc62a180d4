#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/maths.h"

#include <bitset>

namespace qg
{

// How much of a view the things drawn in it may cover: the cells of a
// coarse grid over the view that the screen rectangles of their boxes
// touch. An overestimate (a box's rectangle is larger than what it holds),
// good enough to tell a view filled with the scene from one that shows
// mostly its clear colour.
class ScreenCoverage
{
public:
    static constexpr int Columns = 32, Rows = 18;

    void Clear() { cells.reset(); }
    // A box in the world seen through viewProjection; one that reaches
    // behind the camera counts as covering the whole view.
    void Add(const Bounds& box, const Mat4& viewProjection);
    // Of the view's cells, 0 to 1.
    float Fraction() const { return float(cells.count()) / float(Columns * Rows); }

private:
    std::bitset<Columns * Rows> cells;
};

} // namespace qg
