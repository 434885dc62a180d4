/*
 * Connects the value names in a unit's template with members of the attacker classes, as chains
 * that can be reused on a registry builder. attackValues binds the values of the shared base
 * class, projectileValues those of the kinds that fire, and meleeRangeValues runs both and adds
 * the melee ones. The functions return a builder reference, so further fields can follow in the
 * same expression.
 */
#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"
#include "engine/scene/game_object.h"
#include "units/attack/attacking_object.h"

namespace qg
{

// The values every attacker kind reads from its template.
template <class T> ComponentRegistry::Builder<T>& attackValues(ComponentRegistry::Builder<T>&& builder)
{
    // The member pointers name AttackingObject, so T has to derive from it. The sounds need a
    // parser of their own because one text fills a whole list.
    return builder.template Field<float>("attackDamage", &AttackingObject::attackDamage)
        .template Field<float>("attackDamageMultiplier", &AttackingObject::attackDamageMultiplier)
        .template Field<float>("critChance", &AttackingObject::critChance)
        .template Field<float>("critDamage", &AttackingObject::critDamage)
        .template Field<float>("lifeSteal", &AttackingObject::lifeSteal)
        .template Field<float>("attackCooldown", &AttackingObject::attackCooldown)
        .template Field<float>("minRange", &AttackingObject::minRange)
        .template Field<float>("maxRange", &AttackingObject::maxRange)
        .template Field<bool>("canCancelAttack", &AttackingObject::canCancelAttack)
        .Property("attackSounds", [](T& attacker, std::string_view text)
                  { return SoundEffect::ParseList(text, attacker.attackSounds); });
}

// Here the pointers go through T, which must declare these members itself. The "projectile" key
// fills only the path; projectileTemplate finds the object at an attack.
template <class T> ComponentRegistry::Builder<T>& projectileValues(ComponentRegistry::Builder<T>& builder)
{
    return builder.template Field<std::string>("projectile", &T::projectilePath)
        .template Reference<GameObject>("weaponBone", &T::weaponBone)
        .template Field<float>("projectileSpeed", &T::projectileSpeed)
        .template Field<float>("maxProjectileHeight", &T::maxProjectileHeight);
}

// A melee-and-ranged attacker's values.
template <class T> ComponentRegistry::Builder<T>& meleeRangeValues(ComponentRegistry::Builder<T>&& builder)
{
    // std::move only makes the named parameter fit the rvalue parameter of attackValues.
    return projectileValues(attackValues(std::move(builder)))
        .template Field<int>("projectileDamage", &T::projectileDamage)
        .template Field<float>("minRangeMelee", &T::minRangeMelee)
        .template Field<float>("maxRangeMelee", &T::maxRangeMelee)
        .template Field<float>("cooldownMelee", &T::cooldownMelee);
}

} // namespace qg
