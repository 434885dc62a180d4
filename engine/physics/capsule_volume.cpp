/*
 * Stores a capsule's unscaled radius and height and passes them through CapsuleShape::Scaled for
 * each query, so bounds, shape and point test agree.
 */
#include "engine/physics/capsule_volume.h"

#include "engine/physics/capsule_shape.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

void CapsuleVolume::SetRadius(float value)
{
    // Radius and height are not checked against each other here, so setters may run in any order;
    // Scaled reconciles them.
    radius = glm::max(0.0f, value);
    shapeChanged();
}

void CapsuleVolume::SetHeight(float value)
{
    height = glm::max(0.0f, value);
    shapeChanged();
}

Bounds CapsuleVolume::LocalBounds() const
{
    // Unit scale, because these bounds are in local space.
    return CapsuleShape::Scaled(radius, height, axis(), Vec3(1.0f)).LocalBounds(Center());
}

std::unique_ptr<btCollisionShape> CapsuleVolume::makeShape(const Vec3& scale) const
{
    return CapsuleShape::Scaled(radius, height, axis(), scale).Make();
}

bool CapsuleVolume::shapeContains(const Vec3& point, const Vec3& scale) const
{
    return CapsuleShape::Scaled(radius, height, axis(), scale).Contains(point);
}

} // namespace qg
