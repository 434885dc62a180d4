/*
 * Ties the hit reaction to the fight's state: the behaviour is fetched once in StartUnit, and
 * without it no reaction is allowed.
 */
#include "enemies/darkmage/boss_dark_mage_attackable.h"

#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "engine/scene/game_object.h"

namespace qg
{

void BossDarkMageAttackable::StartUnit()
{
    Attackable::StartUnit();
    darkMageBehaviour = GetComponent<BossDarkMageBehaviour>();
}

bool BossDarkMageAttackable::shouldGoToHit()
{
    BossDarkMageBehaviour* mage = darkMageBehaviour.Get();
    return mage && mage->isVulnerable();
}

} // namespace qg
