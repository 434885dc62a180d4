/*
 * Chooses between a melee strike and a projectile when the attack starts and keeps that choice in
 * attackWithRange until the attack event. A target that moves in between therefore does not change
 * the kind of attack, but a melee strike still measures its reach again before it lands.
 */
#include "units/attack/attacking_object_melee_range.h"

#include "engine/scene/object_map.h"
#include "units/combat/damage_calculator.h"
#include "units/movement/animated_object.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void AttackingObjectMeleeRange::startAttackAni()
{
    AnimatedObject* anim = parts()->animatedObject.Get();
    // At the default reach of 1.1 an edge distance of 1.0 picks melee and 1.1 already picks range.
    if (maxRangeMelee > edgeDistanceToTarget())
    {
        if (anim)
            anim->showAttackAni("attackMelee");
        attackWithRange = false;
        if (!canCancelAttack)
            PlayAttackSound();
        return;
    }
    if (anim)
        anim->showAttackAni("attackRange");
    attackWithRange = true;
    if (!canCancelAttack)
        PlayRangeAttackSound();
}

void AttackingObjectMeleeRange::attackTrigger()
{
    if (attackWithRange)
    {
        startRangeAttack();
        return;
    }
    if (canCancelAttack)
        PlayAttackSound();
    if (HasTarget() && maxRangeMelee > edgeDistanceToTarget())
        onAttackSuccess();
}

void AttackingObjectMeleeRange::onAttackSuccess()
{
    strikeTarget(false);
}

void AttackingObjectMeleeRange::startRangeAttack()
{
    if (canCancelAttack)
        PlayRangeAttackSound();
    if (!HasTarget())
        return;
    // The projectile carries its own flat damage, without the attack multiplier, life steal or
    // critical hits.
    fireProjectile(projectileTemplate(projectile, projectilePath), weaponBone.Get(), 1.0f,
                   DamageEntity(float(projectileDamage), 0.0f, 0.0f, 0.0f), maxProjectileHeight,
                   projectileSpeed);
}

void AttackingObjectMeleeRange::RemapReferences(const ObjectMap& map)
{
    map.Remap(projectile);
    map.Remap(weaponBone);
}

} // namespace qg
