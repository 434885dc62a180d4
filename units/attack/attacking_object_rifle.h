#pragma once

#include "engine/core/routine.h"
#include "units/attack/attacking_object.h"

namespace qg
{

// An aimed shot: in reach, within the aim tolerance of the model's facing,
// and with the hit chance. The aim freezes shortly after the attack starts.
class AttackingObjectRifle : public AttackingObject
{
public:
    QG_COMPONENT(AttackingObjectRifle)

    void EnterAttackState() override;
    void LeaveAttackState() override;
    void attackTrigger() override;
    void attackFinished() override;
    void cancelAttack() override;
    // The shot's damage, texts and, for the hero, its hit reaction and
    // ranged buffs; no push.
    virtual void attackSuccess();

    float hitChance = 0.8f;
    float maxRotationDifference = 15.0f;
    float stopRotationInSeconds = 0.2f;

private:
    Routine StopRotation();
    void allowTurning(bool allow);

    RoutineId stopRotation = 0;
};

} // namespace qg
