/*
 * Steers a homing shot at a point above the hero's position. Activate resets clock and speed for
 * each use, init turns the model to the aim point, and updatePosition turns, speeds up and moves
 * it until its time is up. The stored rotation carries a tilt of 90 degrees about x, taken off
 * before steering and put back after.
 */
#include "units/projectiles/claw_projectile.h"

#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace qg
{

namespace
{
// The model lies along its up axis: the flight turns it by 90 about x.
Quat pitched(const Quat& rotation, float degrees)
{
    Vec3 e = EulerAngles(rotation);
    e.x += degrees;
    return EulerRotation(e);
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees)
{
    // A quaternion and its negative are the same rotation, hence abs; min keeps rounding from
    // pushing acos out of its range.
    float d = std::min(1.0f, std::abs(glm::dot(from, to)));
    float angle = glm::degrees(2.0f * std::acos(d));
    if (angle <= maxDegrees || angle < 1e-4f)
        return to;
    // With 90 degrees to go and 9 allowed, slerp goes a tenth of the way.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}
} // namespace

Vec3 ClawProjectile::aimPoint() const
{
    return heroPosition() + Vec3(0.0f, yOffset, 0.0f);
}

void ClawProjectile::init()
{
    Projectile::init();
    Transform* t = GetTransform();
    t->LookAt(aimPoint());
    t->SetLocalEulerAngles(t->LocalEulerAngles() - Vec3(90.0f, 0.0f, 0.0f));
}

void ClawProjectile::updatePosition()
{
    if (traveledTime >= maxTravelTime)
    {
        SetIsActivated(false);
        return;
    }
    float dt = Time::DeltaTime();
    traveledTime += dt;
    Transform* t = GetTransform();
    Quat current = pitched(t->Rotation(), 90.0f);
    Quat look = LookRotation(aimPoint() - t->Position(), Vec3(0.0f, 1.0f, 0.0f));
    t->SetRotation(pitched(rotateTowards(current, look, maxRotaInDeg), -90.0f));
    curSpeed = std::min(curSpeed + accelerationPerSec * dt, speed);
    // The tilt of -90 turns the model's up axis against the look direction, so minus Up is
    // forward.
    t->SetPosition(t->Position() - t->Up() * (curSpeed * dt));
}

void ClawProjectile::Activate(bool nowActive)
{
    if (nowActive)
    {
        GetGameObject()->SetActive(true);
        setChildEmission(true);
        // Reset on switching on, since init leaves both values alone and the object is used again.
        traveledTime = 0.0f;
        curSpeed = 0.0f;
        return;
    }
    setChildEmission(false);
    GetGameObject()->SetActive(false);
}

void ClawProjectile::setChildEmission(bool on)
{
    if (ParticleSystem* e = GetGameObject()->GetComponentInChildren<ParticleSystem>(true))
        e->emissionEnabled = on;
}

} // namespace qg
