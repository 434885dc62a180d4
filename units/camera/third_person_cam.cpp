/*
 * Moves the parent transform, or its own without a parent, at a limited speed towards a point
 * behind the hero, then turns it to the hero and hands its yaw to the controls. Start looks up
 * both hero and controls; without a hero, LateUpdate leaves everything as it is.
 */
#include "units/camera/third_person_cam.h"

#include "core/helpers/general_helper.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/camera/spare_camera_target.h"
#include "units/movement/control_manager.h"
#include "units/movement/moving_object.h"

namespace qg
{

Transform* ThirdPersonCam::rig() const
{
    Transform* self = GetTransform();
    return self->Parent() ? self->Parent() : self;
}

Vec3 ThirdPersonCam::goalPoint(const MovingObject& hero) const
{
    // With the default offset, a hero at the origin looking along (0, 0, 1) gives (0, 1, -5).
    return hero.GetTransform()->Position() + Vec3(0.0f, offset.y, 0.0f) - hero.LookDirection() * offset.x;
}

void ThirdPersonCam::Start()
{
    target = HeroMovingPart(*this);
    if (World* world = GetGameObject()->GetWorld())
        if (ControlManager* found = world->FindObjectOfType<ControlManager>())
            controls = found;
    if (MovingObject* hero = target.Get())
        rig()->SetPosition(goalPoint(*hero));
}

void ThirdPersonCam::LateUpdate()
{
    MovingObject* hero = target.Get();
    if (!hero)
        return;
    targetPosition = goalPoint(*hero);
    Transform* holder = rig();
    // Moved before LookAt, because the view angle and the yaw below depend on the new position.
    holder->SetPosition(MoveTowards(holder->Position(), targetPosition, speed * Time::DeltaTime()));
    holder->LookAt(hero->GetTransform()->Position() + Vec3(0.0f, lookYOffset, 0.0f));
    if (ControlManager* control = controls.Get())
        control->camRotationOffset = GeneralHelper::Deg2Vec(holder->EulerAnglesWorld().y);
}

} // namespace qg
