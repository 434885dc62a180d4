#pragma once

#include <cstddef>
#include <vector>

namespace qg
{

// A fixed-size grid stored by [row, column]. Elements never move while the
// grid lives, so pointers to them stay valid.
template <typename T> class GridArray
{
public:
    GridArray() = default;
    GridArray(int rows, int columns) : rows(rows), columns(columns), cells(size_t(rows) * size_t(columns)) {}

    int Rows() const { return rows; }
    int Columns() const { return columns; }
    bool Empty() const { return cells.empty(); }
    bool Contains(int row, int column) const
    {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }

    T& operator()(int row, int column) { return cells[size_t(row) * size_t(columns) + size_t(column)]; }
    const T& operator()(int row, int column) const
    {
        return cells[size_t(row) * size_t(columns) + size_t(column)];
    }

private:
    int rows = 0;
    int columns = 0;
    std::vector<T> cells;
};

} // namespace qg
