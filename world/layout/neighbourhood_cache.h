#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qg
{

// Per-cell answers over a box of grid cells, each depending on the cell and
// its eight neighbours alone: an answer is kept until a cell of its 3x3
// neighbourhood changes. Cells outside the box are never kept.
class NeighbourhoodCache
{
public:
    static constexpr uint8_t Unknown = 0;

    NeighbourhoodCache(int x0, int y0, int x1, int y1)
        : x0(x0), y0(y0), width(x1 >= x0 ? x1 - x0 + 1 : 0), height(y1 >= y0 ? y1 - y0 + 1 : 0),
          answers(size_t(width) * size_t(height), Unknown)
    {
    }

    // Unknown when not kept.
    uint8_t Get(int x, int y) const { return inside(x, y) ? answers[index(x, y)] : Unknown; }
    void Keep(int x, int y, uint8_t answer)
    {
        if (inside(x, y))
            answers[index(x, y)] = answer;
    }
    // The cell at (x, y) changed: forget its answer and its neighbours'.
    void Changed(int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                Keep(x + dx, y + dy, Unknown);
    }

private:
    bool inside(int x, int y) const { return x >= x0 && y >= y0 && x - x0 < width && y - y0 < height; }
    size_t index(int x, int y) const { return size_t(y - y0) * size_t(width) + size_t(x - x0); }

    int x0, y0, width, height;
    std::vector<uint8_t> answers;
};

} // namespace qg
