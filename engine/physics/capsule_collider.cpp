#include "engine/physics/capsule_collider.h"

#include "engine/physics/capsule_shape.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

void CapsuleCollider::SetRadius(float value)
{
    radius = glm::max(0.0f, value);
    shapeChanged();
}

void CapsuleCollider::SetHeight(float value)
{
    height = glm::max(0.0f, value);
    shapeChanged();
}

void CapsuleCollider::SetDirection(int axis)
{
    direction = glm::clamp(axis, 0, 2);
    shapeChanged();
}

Bounds CapsuleCollider::LocalBounds() const
{
    return CapsuleShape::Scaled(radius, height, direction, Vec3(1.0f)).LocalBounds(Center());
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const Vec3& scale) const
{
    return CapsuleShape::Scaled(radius, height, direction, scale).Make();
}

bool CapsuleCollider::shapeContains(const Vec3& point, const Vec3& scale) const
{
    return CapsuleShape::Scaled(radius, height, direction, scale).Contains(point);
}

} // namespace qg
