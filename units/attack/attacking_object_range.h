#pragma once

#include "engine/core/handle.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/attack/attacking_object.h"

namespace qg
{

// Every attack fires a projectile carrying the full melee hit.
class AttackingObjectRange : public AttackingObject
{
public:
    QG_COMPONENT(AttackingObjectRange)

    void attackTrigger() override;
    void RemapReferences(const ObjectMap& map) override;

    Ref<GameObject> projectile;
    Ref<GameObject> weaponBone; // the object the projectile starts from
    float projectileSpeed = 11.0f;
    float maxProjectileHeight = 3.0f;
};

} // namespace qg
