/*
 * Implements a box collider whose shape, bounds and point test all derive from one stored size.
 */
#include "engine/physics/box_collider.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

void BoxCollider::SetSize(const Vec3& value)
{
    // Negative edge lengths are mirrored to positive ones, so the half extents derived from the
    // size do not turn negative through it.
    size = glm::abs(value);
    shapeChanged();
}

Bounds BoxCollider::LocalBounds() const
{
    return Bounds::FromCenterSize(Center(), size);
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const Vec3& scale) const
{
    Vec3 half = size * scale * 0.5f;
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin lies inside the extents; keep it small for thin boxes.
    float smallest = glm::min(half.x, glm::min(half.y, half.z));
    // A smallest half extent of 0.004 gives a margin of 0.002; one of 0.5 is capped at 0.01.
    shape->setMargin(glm::clamp(smallest * 0.5f, 0.0005f, 0.01f));
    return shape;
}

bool BoxCollider::shapeContains(const Vec3& point, const Vec3& scale) const
{
    Vec3 half = size * scale * 0.5f;
    return glm::all(glm::lessThanEqual(glm::abs(point), half));
}

} // namespace qg
