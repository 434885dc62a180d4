#pragma once

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <vector>

namespace qg
{

// One spawn phase of the dark mage's fight: where its dark hands appear
// (and how they are turned), the hands still alive, and whether it has
// summoned them. The fight director's scene sets the points up.
struct SpawnPhase
{
    std::vector<Ref<GameObject>> spawnPoints;
    std::vector<Ref<GameObject>> minions;
    bool hasSpawned = false;

    // The hands have come and all have gone; a hand whose object went
    // without dying counts as gone.
    bool AllDead()
    {
        std::erase_if(minions, [](const Ref<GameObject>& hand) { return !hand; });
        return hasSpawned && minions.empty();
    }
    void Remove(const GameObject* hand)
    {
        std::erase_if(minions, [hand](const Ref<GameObject>& m) { return !m || m.Get() == hand; });
    }
};

} // namespace qg
