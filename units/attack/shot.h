#pragma once

#include "engine/core/maths.h"
#include "units/combat/damage_calculator.h"

namespace qg
{

class Attackable;
class AttackingObject;

// What an attacker fires from the pool: a shot that flies to its target by
// itself once fired.
class Shot
{
public:
    // Fires the shot at the target, or at a bare point when target is null.
    virtual void initTarget(AttackingObject* origin, Attackable* target, const Vec3& targetPos,
                            const DamageEntity& damage, float height, float speed) = 0;

protected:
    ~Shot() = default;
};

} // namespace qg
