/*
 * Keeps the answers of the last few rays in a small ring, where Remember overwrites the oldest
 * entry and Recall looks for one with the same key and generation.
 */
#include "engine/physics/ray_memo.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

#include <utility>

namespace qg
{

bool RayMemo::Recall(const Key& key, uint64_t generation, bool& found, RaycastHit& hit) const
{
    for (const Entry& e : entries)
    {
        if (!e.used || e.generation != generation || !(e.key == key))
            continue;
        // One changed layer or trigger flag makes the whole answer a miss, with found and hit left
        // untouched.
        for (const Met& m : e.met)
            if (m.collider->IsTrigger() != m.trigger || m.collider->GetGameObject()->Layer() != m.layer)
                return false;
        found = e.found;
        hit = e.hit;
        return true;
    }
    return false;
}

RayMemo::RayMemo()
{
    for (Entry& e : entries)
        e.met.reserve(METS_KEPT);
}

void RayMemo::Remember(const Key& key, uint64_t generation, bool found, const RaycastHit& hit,
                       std::vector<Met>& met)
{
    Entry& e = entries[next];
    // With a SIZE of 4, next runs 0, 1, 2, 3, 0.
    next = (next + 1) % SIZE;
    e.key = key;
    e.generation = generation;
    e.used = true;
    e.found = found;
    e.hit = hit;
    e.met.swap(met);
}

} // namespace qg
