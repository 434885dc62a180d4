/*
 * Files broadphase proxies in a growing window of square cells, where each cell heads a linked
 * list of slots. A slot is either in the lists of the cells its span covers or in the wide list,
 * as its wide flag tells. Filing again takes the slot out by its stored span, stores a new
 * enlarged box and enters it anew, so span and flag must stay untouched between enter and leave.
 * Freed slots and links go on free lists and are used again.
 */
#include "engine/physics/collider_grid.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
// A moving leaf is filed under its box grown by this much, so that it is
// filed again only every few steps.
constexpr float FILE_ROOM = 0.25f;
// Wider than this many cells a side, a proxy is looked at by every query.
constexpr int MAX_SPAN = 8;
// The cells' window grows by this many cells beyond what it must hold, and
// never beyond MAX_WINDOW cells a side (what lies farther counts as wide).
constexpr int WINDOW_ROOM = 8;
constexpr int MAX_WINDOW = 1024;
// 2^20 cells of 2 units reach 2097152 units either way, which keeps cell numbers and their
// differences well inside an int.
constexpr float MAX_COORD = float(1 << 20) * ColliderGrid::CELL;
constexpr size_t LINKS_PER_SLOT = 9;

// Fills the gap with the last element, so the list's order is not kept.
void erase(std::vector<int>& list, int value)
{
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
    {
        *it = list.back();
        list.pop_back();
    }
}
} // namespace

bool ColliderGrid::spanOf(const float low[3], const float high[3], Span& span)
{
    // Written as a negated test so that a NaN coordinate, which fails every comparison, is refused
    // too. Height is left out because cells have none.
    for (int axis : {0, 2})
        if (!(low[axis] > -MAX_COORD && high[axis] < MAX_COORD && low[axis] <= high[axis]))
            return false;
    // floor rather than truncation keeps the cells on both sides of zero apart: -0.5 falls in cell
    // -1 and 0.5 in cell 0.
    span.x0 = int(std::floor(low[0] / CELL));
    span.x1 = int(std::floor(high[0] / CELL));
    span.z0 = int(std::floor(low[2] / CELL));
    span.z1 = int(std::floor(high[2] / CELL));
    return true;
}

bool ColliderGrid::narrow(const Span& span)
{
    // Both ends belong to the span, so a difference of 7 means 8 cells, the widest that still
    // passes.
    return span.x1 - span.x0 < MAX_SPAN && span.z1 - span.z0 < MAX_SPAN;
}

int ColliderGrid::File(const btDbvtProxy& proxy, int slot)
{
    const btDbvtVolume& volume = proxy.leaf->volume;
    const btVector3& mins = volume.Mins();
    const btVector3& maxs = volume.Maxs();
    if (slot >= 0)
    {
        const Slot& s = slots[size_t(slot)];
        // A slot that held another proxy is filed again even if the box would fit.
        bool within = s.proxy == &proxy;
        for (int axis = 0; axis < 3 && within; ++axis)
            within = s.low[axis] <= mins[axis] && maxs[axis] <= s.high[axis];
        if (within)
            return slot;
        // Must come before the slot is overwritten, since it finds the links through the old span.
        leave(slot);
    }
    else if (!freeSlots.empty())
    {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    else
    {
        slot = int(slots.size());
        slots.emplace_back();
        // Room for the links of every slot in a few cells each.
        if (links.capacity() < slots.size() * LINKS_PER_SLOT)
            links.reserve(slots.capacity() * LINKS_PER_SLOT);
    }
    Slot& s = slots[size_t(slot)];
    s.proxy = &proxy;
    for (int axis = 0; axis < 3; ++axis)
    {
        // A leaf from 1 to 2 is filed as 0.75 to 2.25, in cells 0 and 1, and may drift by 0.25
        // before it is filed again.
        s.low[axis] = mins[axis] - FILE_ROOM;
        s.high[axis] = maxs[axis] + FILE_ROOM;
    }
    s.wide = !spanOf(s.low, s.high, s.span) || !narrow(s.span);
    enter(slot);
    return slot;
}

void ColliderGrid::Drop(int slot)
{
    // An empty slot is refused: dropping it twice would list it as free twice and hand it to two
    // proxies.
    if (slot < 0 || size_t(slot) >= slots.size() || !slots[size_t(slot)].proxy)
        return;
    leave(slot);
    slots[size_t(slot)].proxy = nullptr;
    freeSlots.push_back(slot);
}

void ColliderGrid::enter(int slot)
{
    Slot& s = slots[size_t(slot)];
    if (!s.wide)
    {
        cover(s.span);
        // The window may have refused to grow. It is a rectangle, so two opposite corners inside
        // it prove the whole span is.
        s.wide = !cellAt(s.span.x0, s.span.z0) || !cellAt(s.span.x1, s.span.z1);
    }
    if (s.wide)
    {
        wide.push_back(slot);
        return;
    }
    for (int z = s.span.z0; z <= s.span.z1; ++z)
        for (int x = s.span.x0; x <= s.span.x1; ++x)
        {
            // Points into cells, which this loop does not resize, so it survives links growing
            // below.
            int* head = cellAt(x, z);
            int l = freeLinks;
            if (l >= 0)
                freeLinks = links[size_t(l)].next;
            else
            {
                l = int(links.size());
                links.emplace_back();
            }
            links[size_t(l)] = {slot, *head};
            *head = l;
        }
}

void ColliderGrid::leave(int slot)
{
    const Slot& s = slots[size_t(slot)];
    if (s.wide)
    {
        erase(wide, slot);
        return;
    }
    // at is the place that holds the current link's index, be it the cell's head or the previous
    // link's next, so both unlink alike.
    for (int z = s.span.z0; z <= s.span.z1; ++z)
        for (int x = s.span.x0; x <= s.span.x1; ++x)
            for (int* at = cellAt(x, z); *at >= 0; at = &links[size_t(*at)].next)
                if (links[size_t(*at)].slot == slot)
                {
                    int l = *at;
                    *at = links[size_t(l)].next;
                    links[size_t(l)].next = freeLinks;
                    freeLinks = l;
                    break;
                }
}

void ColliderGrid::cover(const Span& span)
{
    if (width > 0 && span.x0 >= originX && span.x1 < originX + width && span.z0 >= originZ &&
        span.z1 < originZ + depth)
        return;
    int x0 = span.x0 - WINDOW_ROOM, x1 = span.x1 + WINDOW_ROOM;
    int z0 = span.z0 - WINDOW_ROOM, z1 = span.z1 + WINDOW_ROOM;
    if (width > 0)
    {
        x0 = std::min(x0, originX);
        z0 = std::min(z0, originZ);
        x1 = std::max(x1, originX + width - 1);
        z1 = std::max(z1, originZ + depth - 1);
    }
    if (x1 - x0 >= MAX_WINDOW || z1 - z0 >= MAX_WINDOW)
        return; // the caller files it as wide
    // Only the list heads move; the links stay as they are. If the origin goes from 0 to -8, the
    // old column 0 lands in column 8.
    std::vector<int> grown(size_t(x1 - x0 + 1) * size_t(z1 - z0 + 1), -1);
    const int grownWidth = x1 - x0 + 1;
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x)
            grown[size_t(z + originZ - z0) * size_t(grownWidth) + size_t(x + originX - x0)] =
                cells[size_t(z) * size_t(width) + size_t(x)];
    cells = std::move(grown);
    originX = x0;
    originZ = z0;
    width = grownWidth;
    depth = z1 - z0 + 1;
}

// The pointer holds until cover replaces the cells.
int* ColliderGrid::cellAt(int x, int z)
{
    if (x < originX || x >= originX + width || z < originZ || z >= originZ + depth)
        return nullptr;
    return &cells[size_t(z - originZ) * size_t(width) + size_t(x - originX)];
}

} // namespace qg
