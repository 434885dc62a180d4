#pragma once

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/attack/attacking_object.h"

#include <string>

namespace qg
{

// Every attack fires a projectile carrying the full melee hit.
class AttackingObjectRange : public AttackingObject
{
public:
    QG_COMPONENT(AttackingObjectRange)

    void attackTrigger() override;
    void RemapReferences(const ObjectMap& map) override;

    // The projectile template: set in code, or by resource path in the
    // unit's template.
    Ref<GameObject> projectile;
    std::string projectilePath;
    Ref<GameObject> weaponBone; // the object the projectile starts from
    float projectileSpeed = 11.0f;
    float maxProjectileHeight = 3.0f;
};

} // namespace qg
