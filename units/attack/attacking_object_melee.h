#pragma once

#include "units/attack/attacking_object.h"

namespace qg
{

// Strikes the target when its body edge is in reach at the attack event.
class AttackingObjectMelee : public AttackingObject
{
public:
    QG_COMPONENT(AttackingObjectMelee)

    void attackTrigger() override;
    // Damage, display texts, the hero's hit reaction and buffs, then the push.
    virtual void attackSuccess();

    float pushBackStrength = 0.0f;
};

} // namespace qg
