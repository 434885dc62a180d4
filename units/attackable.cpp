/*
 * Raises a unit's death and hit events and keeps it listed with the active UnitManager from Start
 * to OnDestroy; if there was no manager at Start, no removal is tried.
 */
#include "units/attackable.h"

#include "units/unit_manager.h"

namespace qg
{

void Attackable::killInstantly()
{
    // A unit without life returns here, so a second kill does not raise OnDeath again.
    if (!IsAlive())
        return;
    life = 0.0f;
    OnDeath.Raise(*this);
}

void Attackable::playHitAni(bool force)
{
    OnHitAni.Raise(force);
}

void Attackable::Start()
{
    if (UnitManager* units = UnitManager::Active())
    {
        units->addToAttackables(this);
        registered = true;
    }
}

void Attackable::OnDestroy()
{
    if (!registered)
        return;
    if (UnitManager* units = UnitManager::Active())
        units->removeFromAttackables(this);
}

} // namespace qg
