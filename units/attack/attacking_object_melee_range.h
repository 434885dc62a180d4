#pragma once

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/attack/attacking_object.h"

#include <string>

namespace qg
{

// Strikes in melee reach, else throws a projectile.
class AttackingObjectMeleeRange : public AttackingObject
{
public:
    QG_COMPONENT(AttackingObjectMeleeRange)

    // "attackMelee" within melee reach, else "attackRange".
    void startAttackAni() override;
    void attackTrigger() override;
    // The melee strike without a push.
    virtual void onAttackSuccess();
    void startRangeAttack();
    void RemapReferences(const ObjectMap& map) override;

    // The projectile template: set in code, or by resource path in the
    // unit's template.
    Ref<GameObject> projectile;
    std::string projectilePath;
    int projectileDamage = 0;
    Ref<GameObject> weaponBone; // the object the projectile starts from
    float projectileSpeed = 11.0f;
    float maxProjectileHeight = 3.0f;
    float minRangeMelee = 0.9f;
    float maxRangeMelee = 1.1f;
    float cooldownMelee = 0.0f;
    bool attackWithRange = false;
};

} // namespace qg
