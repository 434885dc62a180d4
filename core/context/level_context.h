#pragma once

#include "core/context/context.h"

namespace qg
{

// What lives as long as one level: its driver and managers, the scenery and
// terrain grids, the shading baker and the template caches. Lookups it cannot
// answer go on to the game context.
class LevelContext : public Context
{
public:
    explicit LevelContext(const Context* game) : Context("level", game) {}
};

} // namespace qg
