/*
 * Keeps waiting nodes in a heap with the best at the front, and writes each node's index into its
 * openSlot so that a lowered cost can be repaired without searching. The list does not own the
 * nodes, so they must stay alive while they wait here.
 */
#include "world/grid/open_list.h"

namespace qg
{

void OpenList::Clear()
{
    heap.clear();
    added = 0;
}

bool OpenList::before(const PathNode* a, const PathNode* b)
{
    float ta = a->TotalCosts();
    float tb = b->TotalCosts();
    return ta < tb || (ta == tb && a->openOrder < b->openOrder);
}

void OpenList::place(size_t slot, PathNode* node)
{
    heap[slot] = node;
    node->openSlot = int(slot);
}

void OpenList::Push(PathNode* node)
{
    node->openOrder = added++;
    heap.push_back(node);
    node->openSlot = int(heap.size() - 1);
    siftUp(heap.size() - 1);
}

PathNode* OpenList::PopBest()
{
    // The list must not be empty here, since front() needs an element.
    PathNode* best = heap.front();
    best->openSlot = -1;
    PathNode* last = heap.back();
    heap.pop_back();
    // When the best node was the sole one, last is that same node and must keep its slot of -1.
    if (!heap.empty())
    {
        place(0, last);
        siftDown(0);
    }
    return best;
}

void OpenList::CostLowered(PathNode* node)
{
    // Nodes already popped have slot -1 and are left alone.
    if (node->openSlot >= 0)
        siftUp(size_t(node->openSlot));
}

void OpenList::siftUp(size_t slot)
{
    PathNode* node = heap[slot];
    while (slot > 0)
    {
        size_t parent = (slot - 1) / 2;
        if (!before(node, heap[parent]))
            break;
        place(slot, heap[parent]);
        slot = parent;
    }
    place(slot, node);
}

void OpenList::siftDown(size_t slot)
{
    PathNode* node = heap[slot];
    size_t count = heap.size();
    for (;;)
    {
        size_t child = 2 * slot + 1;
        if (child >= count)
            break;
        // The better child moves up, so it also stands ahead of its sibling.
        if (child + 1 < count && before(heap[child + 1], heap[child]))
            ++child;
        if (!before(heap[child], node))
            break;
        place(slot, heap[child]);
        slot = child;
    }
    place(slot, node);
}

} // namespace qg
