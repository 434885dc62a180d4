/*
 * Resolves a melee attack at the clip's attack event, with reach measured at that moment, so a
 * target that has stepped away is missed.
 */
#include "units/attack/attacking_object_melee.h"

#include "units/parts/mono_holder.h"

namespace qg
{

void AttackingObjectMelee::attackTrigger()
{
    if (!HasTarget())
        return;
    if (canCancelAttack)
        PlayAttackSound();
    if (maxRange > edgeDistanceToTarget())
        attackSuccess();
}

void AttackingObjectMelee::attackSuccess()
{
    strikeTarget(false);
    MonoHolder* t = target.Get();
    // The target is fetched again because the strike may have ended it.
    if (pushBackStrength > 0.0f && t && t->attackable)
        pushBack(*t->attackable, pushBackStrength);
}

} // namespace qg
