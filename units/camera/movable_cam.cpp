/*
 * Follows the hero with a rig that is the parent transform, or its own where there is no parent.
 * StartUnit looks the hero up once; each LateUpdate then derives a lead, a tilt and a target
 * position from the hero and eases the rig there. Without a target the rig keeps easing towards
 * the last targetPosition.
 */
#include "units/camera/movable_cam.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/camera/spare_camera_target.h"
#include "units/movement/control_manager.h"
#include "units/movement/moving_object.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace qg
{

Transform* MovableCam::rig() const
{
    Transform* self = GetTransform();
    return self->Parent() ? self->Parent() : self;
}

float MovableCam::DistanceToTarget() const
{
    return glm::distance(rig()->Position() - offset, targetPosition);
}

void MovableCam::StartUnit()
{
    target = HeroMovingPart(*this);
    if (!target.Get())
    {
        LogWarning("Found no target for Cam!");
        return;
    }
    if (World* world = GetGameObject()->GetWorld())
        if (ControlManager* control = world->FindObjectOfType<ControlManager>())
            control->camRotationOffset = glm::normalize(Vec2(1.0f, -1.0f));
}

void MovableCam::followHero(MovingObject& hero, float frameTime)
{
    // Uses process as the previous frame left it: with the default maxima, a process of (0.5, 0,
    // 1) shifts the view 2.5 along x and 1.2 along z.
    camOffset.x = maxXOffset * process.x;
    camOffset.z = maxZOffset * process.z;
    const bool walking = hero.CurrentSpeed() >= 1.0f && !hero.IsStepping();
    const Vec3 lead = walking ? hero.CurrentDirection() : Vec3(0.0f);
    process = glm::mix(process, lead, Clamp01(frameTime * offsetSpeed));

    Transform* holder = rig();
    Vec3 goal = stdRotation;
    if (hero.IsRunning())
        goal.x -= maxMovementAngleX * hero.CurrentDirection().z;
    Vec3 angles = holder->LocalEulerAngles();
    // Brings angles into the signed range, so 350 becomes -10 and easing towards 45 takes the
    // short way.
    for (int i = 0; i < 3; ++i)
        if (angles[i] > 180.0f)
            angles[i] -= 360.0f;
    if (glm::distance(angles, goal) > 1.0f)
        holder->SetLocalEulerAngles(glm::mix(angles, goal, Clamp01(rotationSpeed * frameTime)));
    targetPosition = hero.GetTransform()->Position();
}

void MovableCam::LateUpdate()
{
    if (MovingObject* hero = target.Get())
        followHero(*hero, Time::DeltaTime());
    // generalSpeed is a share per frame: 1 lands on the target at once, 0.5 halves the gap.
    curPosition = glm::mix(curPosition, targetPosition, Clamp01(generalSpeed));
    rig()->SetPosition(curPosition + camOffset + offset);
}

} // namespace qg
