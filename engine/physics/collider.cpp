/*
 * Ties a collider's settings and lifetime to the physics world. A changed setting marks the shape
 * dirty and then takes the same path as a moved transform, which queues the collider unless it
 * already waits for a sync. Pose and bounds are worked out from the transform on demand, so they
 * are current even while a sync is pending. The physics pointer tells whether there is a world to
 * leave, which lets disabling, destroying and the destructor each try the removal.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

namespace
{
uint64_t nextSerial = 1;
}

Collider::Collider() : serial(nextSerial++) {}

// The copy gets a serial of its own and default runtime state, so it starts outside the physics
// world with no body or shape.
Collider::Collider(const Collider& other)
    : Component(other), trigger(other.trigger), center(other.center), serial(nextSerial++)
{
}

Collider::~Collider()
{
    if (physics)
        physics->Remove(*this);
}

void Collider::SetTrigger(bool value)
{
    if (trigger != value)
    {
        trigger = value;
        shapeChanged();
    }
}

void Collider::SetCenter(const Vec3& value)
{
    center = value;
    shapeChanged();
}

void Collider::shapeChanged()
{
    shapeDirty = true;
    OnTransformChanged();
}

void Collider::OnTransformChanged()
{
    if (physics && !syncQueued)
        physics->queueSync(*this);
}

Collider::Pose Collider::currentPose() const
{
    Pose pose;
    const Transform* t = GetTransform();
    if (!t)
    {
        pose.position = center;
        return pose;
    }
    pose.position = t->TransformPoint(center);
    if (followsRotation())
        pose.rotation = t->Rotation();
    // A mirrored object has a negative scale, while shapes need positive sizes.
    pose.scale = glm::abs(t->LossyScale());
    return pose;
}

Bounds Collider::WorldBounds() const
{
    const Transform* t = GetTransform();
    Bounds local = LocalBounds();
    if (!t)
        return local;
    if (followsRotation())
        return local.Transformed(t->LocalToWorld());
    // Without rotation the box is just scaled, and its centre alone takes the full transform: size
    // (1, 2, 1) at scale (2, -1, 2) becomes (2, 2, 2).
    Vec3 scale = glm::abs(t->LossyScale());
    Vec3 c = t->TransformPoint(local.Center());
    return Bounds::FromCenterSize(c, local.Size() * scale);
}

bool Collider::ContainsPoint(const Vec3& worldPoint) const
{
    Pose pose = currentPose();
    // Undoes rotation and position but not scale, which shapeContains receives separately.
    Vec3 local = glm::inverse(pose.rotation) * (worldPoint - pose.position);
    return shapeContains(local, pose.scale);
}

void Collider::OnEnable()
{
    if (PhysicsWorld* world = PhysicsWorld::Of(GetGameObject()))
        world->Add(*this);
}

void Collider::OnDisable()
{
    if (physics)
        physics->Remove(*this);
}

void Collider::OnDestroy()
{
    if (physics)
        physics->Remove(*this);
    if (GetGameObject() && GetGameObject()->GetWorld())
        if (auto* world = GetGameObject()->GetWorld()->FindService<PhysicsWorld>())
            world->Forget(*this);
}

} // namespace qg
