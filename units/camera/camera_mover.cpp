/*
 * Moves between random points around the start position, one leg per interval. The routine picks
 * the ends of each leg and resets the timer; Update eases along it and applies the result to the
 * camera or to its look-at point.
 */
#include "units/camera/camera_mover.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

#include <glm/common.hpp>

namespace qg
{

void CameraMover::Start()
{
    initialPosition = GetTransform()->Position();
    lastPosition = initialPosition;
    targetPosition = initialPosition;
    StartRoutine(PickAnotherPosition());
}

void CameraMover::pickTarget()
{
    Vec3 point = drift.InsideUnitSphere();
    if (!x)
        point.x = 0.0f;
    if (!y)
        point.y = 0.0f;
    if (!z)
        point.z = 0.0f;
    targetPosition = initialPosition + point * offset;
}

Routine CameraMover::PickAnotherPosition()
{
    while (Enabled())
    {
        pickTarget();
        co_await WaitForSeconds{intervals};
        // The next leg starts where this one ended. The loop picks the new target without waiting
        // in between, so the path has no jump.
        lastPosition = targetPosition;
        timer = 0.0f;
    }
}

void CameraMover::Update()
{
    timer += Time::DeltaTime();
    // With intervals of 2, a timer of 0.5 gives about 0.16 and a timer of 1 gives 0.5. An interval
    // of 0 goes straight to the target instead of dividing by zero.
    const float a = intervals > 0.0f ? glm::smoothstep(0.0f, 1.0f, timer / intervals) : 1.0f;
    const Vec3 ahead(0.0f, 0.0f, lookAtDistance);
    Transform* self = GetTransform();
    if (type == MovementType::LookAt)
    {
        lookAtPosition = glm::mix(lastPosition, targetPosition, a) + ahead;
        self->LookAt(lookAtPosition);
        return;
    }
    self->SetPosition(glm::mix(lastPosition, targetPosition, a));
    lookAtPosition = initialPosition + ahead;
    self->LookAt(lookAtPosition);
}

} // namespace qg
