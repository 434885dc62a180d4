#pragma once

#include "core/records/energy.h"

namespace qg
{

// The part that holds a unit's mana, which the mana pick-ups refill; the
// hero's spells implement it.
class ManaPool
{
public:
    virtual Energy& Mana() = 0;

protected:
    ~ManaPool() = default;
};

} // namespace qg
