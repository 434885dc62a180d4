#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct btDbvtProxy;

namespace qg
{

// The broadphase's proxies filed by the square cells over x and z that the
// boxes of their tree leaves cover, so that the leaves meeting a box are
// found among the few filed where it lies instead of by walking the trees.
// A proxy is filed again only when its leaf's box grows out of the box it
// was filed under; one too wide for the cells is looked at by every query.
// Gives the leaves in an order of its own, not the trees'.
class ColliderGrid
{
public:
    static constexpr float CELL = 2.0f;

    // Files the proxy under the cells of its leaf's box, keeping its slot
    // (-1 for a new one) while that box stays within the one it was filed
    // under. Returns the slot.
    int File(const btDbvtProxy& proxy, int slot);
    void Drop(int slot);

    // Calls visit once for each filed proxy whose leaf's box may meet the
    // box low..high (x, y, z each): those filed under a box that meets it.
    template <class Visit> void ForEachNear(const float low[3], const float high[3], Visit&& visit);

private:
    struct Span
    {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    };
    struct Slot
    {
        const btDbvtProxy* proxy = nullptr;
        float low[3], high[3]; // the box it was filed under
        Span span;
        bool wide = false;
        uint32_t seen = 0;
    };
    // False for a box beyond the coordinates cells are counted in.
    static bool spanOf(const float low[3], const float high[3], Span& span);
    static bool narrow(const Span& span);
    // A slot's place in a cell's list.
    struct Link
    {
        int slot;
        int next;
    };
    void enter(int slot);
    void leave(int slot);
    void cover(const Span& span);
    int* cellAt(int x, int z);

    std::vector<Slot> slots;
    std::vector<int> freeSlots;
    std::vector<int> wide;
    // The first link of each cell of the window originX.., originZ.. of
    // width by depth (-1 for none); links are kept for reuse once freed, so
    // that filing again takes no new storage.
    std::vector<int> cells;
    std::vector<Link> links;
    int freeLinks = -1;
    int originX = 0, originZ = 0, width = 0, depth = 0;
    uint32_t queryStamp = 0;
};

template <class Visit> void ColliderGrid::ForEachNear(const float low[3], const float high[3], Visit&& visit)
{
    if (++queryStamp == 0) // wrapped: no slot may look seen
    {
        for (Slot& s : slots)
            s.seen = 0;
        queryStamp = 1;
    }
    auto offer = [&](int index)
    {
        Slot& s = slots[size_t(index)];
        if (s.seen == queryStamp)
            return;
        s.seen = queryStamp;
        // The box it was filed under holds its leaf's.
        for (int axis = 0; axis < 3; ++axis)
            if (s.high[axis] < low[axis] || s.low[axis] > high[axis])
                return;
        visit(*s.proxy);
    };
    for (int index : wide)
        offer(index);
    Span span;
    bool bounded = spanOf(low, high, span);
    if (bounded)
    {
        span.x0 = std::max(span.x0, originX);
        span.z0 = std::max(span.z0, originZ);
        span.x1 = std::min(span.x1, originX + width - 1);
        span.z1 = std::min(span.z1, originZ + depth - 1);
    }
    if (!bounded || (int64_t(span.x1 - span.x0 + 1) * int64_t(span.z1 - span.z0 + 1) > int64_t(slots.size())))
    {
        // Cheaper to look at every filed proxy.
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i].proxy)
                offer(int(i));
        return;
    }
    for (int z = span.z0; z <= span.z1; ++z)
        for (int x = span.x0; x <= span.x1; ++x)
            for (int l = cells[size_t(z - originZ) * size_t(width) + size_t(x - originX)]; l >= 0;
                 l = links[size_t(l)].next)
                offer(links[size_t(l)].slot);
}

} // namespace qg
