#include "engine/core/handle.h"

#include <vector>

namespace qg
{

namespace
{
struct SlotTable
{
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> freeSlots;
};

// Never destroyed: objects held by other statics (caches, the resource
// store) may die after this translation unit's statics.
SlotTable& table()
{
    static SlotTable* t = new SlotTable;
    return *t;
}
} // namespace

Tracked::Tracked()
{
    auto& t = table();
    if (!t.freeSlots.empty())
    {
        slot = t.freeSlots.back();
        t.freeSlots.pop_back();
    }
    else
    {
        slot = uint32_t(t.generations.size());
        t.generations.push_back(1);
    }
    generation = t.generations[slot];
}

Tracked::~Tracked()
{
    Invalidate();
}

void Tracked::Invalidate()
{
    if (!alive)
        return;
    alive = false;
    auto& t = table();
    ++t.generations[slot];
    t.freeSlots.push_back(slot);
}

bool Tracked::IsLive(uint32_t slot, uint32_t generation)
{
    auto& t = table();
    return slot < t.generations.size() && t.generations[slot] == generation;
}

} // namespace qg
