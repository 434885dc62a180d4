/*
 * Turns a capsule's measures and scale into final ones, then derives the Bullet shape, point test
 * and bounds from them.
 */
#include "engine/physics/capsule_shape.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

CapsuleShape CapsuleShape::Scaled(float radius, float height, int axis, const Vec3& scale)
{
    axis = glm::clamp(axis, 0, 2);
    float across = 0.0f;
    // The cross-section stays round, so the larger of the two other scales sets the radius.
    for (int i = 0; i < 3; ++i)
        if (i != axis)
            across = glm::max(across, scale[i]);
    CapsuleShape s{radius * across, height * scale[axis], axis};
    // Radius 0.5 and height 2 along y, scaled by (3, 1, 1), give radius 1.5 and height raised from
    // 2 to 3: a sphere.
    s.height = glm::max(s.height, 2.0f * s.radius);
    return s;
}

std::unique_ptr<btCollisionShape> CapsuleShape::Make() const
{
    float r = glm::max(radius, 0.0001f);
    // Bullet's capsule height excludes the round ends.
    float segment = 2.0f * HalfSegment();
    switch (axis)
    {
    case 0:
        return std::make_unique<btCapsuleShapeX>(r, segment);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(r, segment);
    default:
        return std::make_unique<btCapsuleShape>(r, segment);
    }
}

bool CapsuleShape::Contains(const Vec3& point) const
{
    Vec3 onAxis(0.0f);
    float half = HalfSegment();
    // The nearest point on the core segment; the capsule is everything within radius of it.
    onAxis[axis] = glm::clamp(point[axis], -half, half);
    return glm::length(point - onAxis) <= radius;
}

Bounds CapsuleShape::LocalBounds(const Vec3& center) const
{
    Vec3 size(2.0f * radius);
    size[axis] = height;
    return Bounds::FromCenterSize(center, size);
}

} // namespace qg
