/*
 * Looks up the hero's Attackable on each call, giving null while no hero is set.
 */
#include "units/unit_manager.h"

#include "engine/scene/game_object.h"
#include "units/attackable.h"
#include "units/player.h"

namespace qg
{

Attackable* UnitManager::HeroAttackable() const
{
    return hero ? hero->GetComponent<Attackable>() : nullptr;
}

} // namespace qg
