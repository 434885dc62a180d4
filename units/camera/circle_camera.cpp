/*
 * Advances an angle every frame and places the camera on a circle around the hero, doing nothing
 * without one.
 */
#include "units/camera/circle_camera.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "units/camera/spare_camera_target.h"
#include "units/movement/moving_object.h"

#include <cmath>

namespace qg
{

void CircleCamera::LateUpdate()
{
    MovingObject* hero = HeroMovingPart(*this);
    if (!hero)
        return;
    rota += rotPerSec * Time::DeltaTime();
    const float angle = glm::radians(rota);
    const Vec3 center = hero->GetTransform()->Position();
    Transform* self = GetTransform();
    // At rota 0 the camera stands on the hero's +z side, at 90 on its +x side, in world axes.
    self->SetPosition(center + Vec3(std::sin(angle) * radius, yOffset, std::cos(angle) * radius));
    self->LookAt(center + Vec3(0.0f, lookOffset, 0.0f));
}

} // namespace qg
