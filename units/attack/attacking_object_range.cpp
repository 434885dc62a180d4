/*
 * Fires a pooled projectile at the attack event, carrying the same damage request as a melee
 * strike and aimed 2 units above the target's position.
 */
#include "units/attack/attacking_object_range.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "units/combat/damage_calculator.h"

namespace qg
{

void AttackingObjectRange::attackTrigger()
{
    if (!HasTarget())
        return;
    const GameObject* shot = projectileTemplate(projectile, projectilePath);
    // Checked before the sound, so an attacker without a projectile makes no firing noise.
    if (!shot)
    {
        logMissingProjectile();
        return;
    }
    if (canCancelAttack)
        PlayAttackSound();
    fireProjectile(shot, weaponBone.Get(), 2.0f, meleeDamage(), maxProjectileHeight, projectileSpeed);
}

void AttackingObjectRange::RemapReferences(const ObjectMap& map)
{
    map.Remap(projectile);
    map.Remap(weaponBone);
}

} // namespace qg
