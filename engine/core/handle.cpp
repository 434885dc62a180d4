/*
 * Hands each tracked object a slot and generation from a shared table, and at death advances that
 * generation and frees the slot for reuse.
 */
#include "engine/core/handle.h"

#include <vector>

namespace qg
{

namespace
{
std::vector<uint32_t>& freeSlots()
{
    static auto* slots = new std::vector<uint32_t>; // never destroyed, like the generations
    return *slots;
}
} // namespace

Tracked::Tracked()
{
    if (!generations)
        generations = new std::vector<uint32_t>{0};
    auto& free = freeSlots();
    if (!free.empty())
    {
        slot = free.back();
        free.pop_back();
    }
    else
    {
        slot = uint32_t(generations->size());
        generations->push_back(1);
    }
    generation = (*generations)[slot];
}

Tracked::~Tracked()
{
    Invalidate();
}

void Tracked::Invalidate()
{
    // An explicit call may precede the destructor's; a second push would give one slot to two
    // objects.
    if (!alive)
        return;
    alive = false;
    ++(*generations)[slot];
    freeSlots().push_back(slot);
}

} // namespace qg
