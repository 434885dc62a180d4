#pragma once

#include "world/grid/path_node.h"

#include <vector>

namespace qg
{

// The search's open list: a binary heap on (total cost, order added), so
// that of equal totals the node added first comes out first.
class OpenList
{
public:
    void Clear();
    bool Empty() const { return heap.empty(); }
    void Push(PathNode* node);
    PathNode* PopBest();
    // After the node's cost fell: it moves up to its new place.
    void CostLowered(PathNode* node);
    void Reserve(size_t count) { heap.reserve(count); }

private:
    static bool before(const PathNode* a, const PathNode* b);
    void place(size_t slot, PathNode* node);
    void siftUp(size_t slot);
    void siftDown(size_t slot);

    std::vector<PathNode*> heap;
    int added = 0;
};

} // namespace qg
