#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/maths.h"

#include <memory>

class btCollisionShape;

namespace qg
{

// Measures of an upright-or-not capsule after scaling, shared by the capsule
// collider and the character controller.
struct CapsuleShape
{
    float radius;
    float height; // overall, at least 2 * radius
    int axis;     // 0 x, 1 y, 2 z

    static CapsuleShape Scaled(float radius, float height, int axis, const Vec3& scale);
    float HalfSegment() const { return glm::max(0.0f, height * 0.5f - radius); }
    std::unique_ptr<btCollisionShape> Make() const;
    bool Contains(const Vec3& point) const;
    Bounds LocalBounds(const Vec3& center) const;
};

} // namespace qg
