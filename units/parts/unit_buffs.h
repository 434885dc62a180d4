#pragma once

#include "engine/scene/component.h"

namespace qg
{

// What the life and moving parts ask of their unit's buff part, which
// answers it; the part table's buffs slot holds it.
class UnitBuffs : public Component
{
public:
    // The unit's buffs that answer a hit act on the unit that struck it.
    virtual void ActOnStriker(UnitBuffs& striker) = 0;
    virtual void RemoveAllOperatingBuffs() = 0;
    // A frost buff runs on the unit.
    virtual bool IsFrostBound() const = 0;
};

} // namespace qg
