/*
 * Registers four attacker types by name; shared helpers bind the values they have in common, and
 * fields special to one type are chained after.
 */
#include "units/attack/attacker_values.h"
#include "units/attack/attacking_object_melee.h"
#include "units/attack/attacking_object_melee_range.h"
#include "units/attack/attacking_object_range.h"
#include "units/attack/attacking_object_rifle.h"

namespace qg
{

void AttackingObject::RegisterComponents(ComponentRegistry& registry)
{
    attackValues(registry.Register<AttackingObjectMelee>("AttackingObjectMelee"))
        .Field("pushBackStrength", &AttackingObjectMelee::pushBackStrength);
    meleeRangeValues(registry.Register<AttackingObjectMeleeRange>("AttackingObjectMeleeRange"));
    // The inner call runs first and its result passes to projectileValues, so the ranged attacker
    // gets both the attack and the projectile values.
    projectileValues(attackValues(registry.Register<AttackingObjectRange>("AttackingObjectRange")));
    attackValues(registry.Register<AttackingObjectRifle>("AttackingObjectRifle"))
        .Field("hitChance", &AttackingObjectRifle::hitChance)
        .Field("maxRotationDifference", &AttackingObjectRifle::maxRotationDifference)
        .Field("stopRotationInSeconds", &AttackingObjectRifle::stopRotationInSeconds);
}

} // namespace qg
