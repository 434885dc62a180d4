/*
 * Resolves an aimed shot that hits at once, without a projectile. The unit may turn for a short
 * time after the attack starts, then a routine freezes its aim. At the attack event the shot has
 * to pass reach, angle and chance in that order, so a target that moves sideways after the freeze
 * can escape.
 */
#include "units/attack/attacking_object_rifle.h"

#include "core/helpers/general_helper.h"
#include "core/sound/audio_handler.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"

#include <cmath>

namespace qg
{

void AttackingObjectRifle::allowTurning(bool allow)
{
    if (MovingObject* moving = parts()->movingObject.Get())
        moving->canRotateWhileAttacking = allow;
}

void AttackingObjectRifle::EnterAttackState()
{
    AttackingObject::EnterAttackState();
    allowTurning(true);
    // A routine left from the previous attack would otherwise freeze the new aim too early.
    StopRoutine(stopRotation);
    stopRotation = StartRoutine(StopRotation());
}

Routine AttackingObjectRifle::StopRotation()
{
    co_await WaitForSeconds{stopRotationInSeconds};
    allowTurning(false);
}

void AttackingObjectRifle::attackTrigger()
{
    if (!HasTarget())
        return;
    if (canCancelAttack)
        PlayAttackSound();
    if (edgeDistanceToTarget() > maxRange)
        return;
    MonoHolder* t = target.Get();
    float toTarget =
        GeneralHelper::GetYRotationFromPosToPos(GetTransform()->Position(), t->trans->Position());
    // Without a moving part the facing equals the wanted angle, so the aim test passes. With the
    // default tolerance of 15, facing 30 and a target at 50 is a miss.
    float facing = monoHolder->movingObject ? monoHolder->movingObject->CurrentWorldRotation() : toTarget;
    if (std::abs(DeltaAngle(facing, toTarget)) > maxRotationDifference)
        return;
    // At a hit chance of 0.8 a roll of 0.9 misses.
    if (Random::Global().Value() > hitChance)
        return;
    attackSuccess();
}

void AttackingObjectRifle::attackSuccess()
{
    strikeTarget(true);
}

void AttackingObjectRifle::attackFinished()
{
    allowTurning(true);
}

void AttackingObjectRifle::cancelAttack()
{
    AttackingObject::cancelAttack();
    StopRoutine(stopRotation);
    stopRotation = 0;
}

void AttackingObjectRifle::LeaveAttackState()
{
    if (AudioHandler* audio = parts()->audioHandler.Get())
        audio->Stop();
}

} // namespace qg
