// Level definitions set up outside a build, for the recipe tests.
#pragma once

#include "engine/core/random.h"
#include "world/definition/monster_unit.h"
#include "world/loot/inventory.h"

#include <memory>

namespace qg::test
{

template <class L> std::unique_ptr<L> setUp(uint32_t seed)
{
    Random::Global().Seed(seed);
    auto level = std::make_unique<L>();
    level->Setup();
    return level;
}

// The first unit of the group holds a key.
inline bool carriesKey(const MonsterMob& mob)
{
    const auto& first = mob.units.front();
    return first->inventory && first->inventory->Has<items::Key>();
}

} // namespace qg::test
