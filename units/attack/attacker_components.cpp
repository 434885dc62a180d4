#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"
#include "units/attack/attacking_object_melee.h"
#include "units/attack/attacking_object_melee_range.h"
#include "units/attack/attacking_object_range.h"
#include "units/attack/attacking_object_rifle.h"
#include "units/hero/dwarf_attacking_object.h"

namespace qg
{

namespace
{
// The values every attacker kind reads from its template.
template <class T> ComponentRegistry::Builder<T>& attackValues(ComponentRegistry::Builder<T>&& builder)
{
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

template <class T> ComponentRegistry::Builder<T>& projectileValues(ComponentRegistry::Builder<T>& builder)
{
    return builder.template Field<std::string>("projectile", &T::projectilePath)
        .template Reference<GameObject>("weaponBone", &T::weaponBone)
        .template Field<float>("projectileSpeed", &T::projectileSpeed)
        .template Field<float>("maxProjectileHeight", &T::maxProjectileHeight);
}
} // namespace

void AttackingObject::RegisterComponents(ComponentRegistry& registry)
{
    attackValues(registry.Register<AttackingObjectMelee>("AttackingObjectMelee"))
        .Field("pushBackStrength", &AttackingObjectMelee::pushBackStrength);
    projectileValues(attackValues(registry.Register<AttackingObjectMeleeRange>("AttackingObjectMeleeRange")))
        .Field("projectileDamage", &AttackingObjectMeleeRange::projectileDamage)
        .Field("minRangeMelee", &AttackingObjectMeleeRange::minRangeMelee)
        .Field("maxRangeMelee", &AttackingObjectMeleeRange::maxRangeMelee)
        .Field("cooldownMelee", &AttackingObjectMeleeRange::cooldownMelee);
    projectileValues(attackValues(registry.Register<AttackingObjectRange>("AttackingObjectRange")));
    attackValues(registry.Register<AttackingObjectRifle>("AttackingObjectRifle"))
        .Field("hitChance", &AttackingObjectRifle::hitChance)
        .Field("maxRotationDifference", &AttackingObjectRifle::maxRotationDifference)
        .Field("stopRotationInSeconds", &AttackingObjectRifle::stopRotationInSeconds);
    attackValues(registry.Register<DwarfAttackingObject>("DwarfAttackingObject"));
}

} // namespace qg
