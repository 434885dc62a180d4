/*
 * Normalises rays and planes, with a fixed axis in place of zero vectors, and intersects the two.
 */
#include "engine/core/ray.h"

#include <cmath>

namespace qg
{

Ray::Ray(const Vec3& o, const Vec3& d) : origin(o)
{
    float len = glm::length(d);
    direction = len > 0.0f ? d / len : Vec3(0.0f, 0.0f, 1.0f);
}

Plane::Plane(const Vec3& inNormal, const Vec3& inPoint)
{
    float len = glm::length(inNormal);
    normal = len > 0.0f ? inNormal / len : Vec3(0.0f, 1.0f, 0.0f);
    distance = -glm::dot(normal, inPoint);
}

std::optional<float> Plane::Raycast(const Ray& ray) const
{
    float denom = glm::dot(ray.direction, normal);
    if (std::fabs(denom) < 1e-7f)
        return std::nullopt;
    // From height 5 straight down to a plane at height 2, distance is -2, denom is -1 and t is 3.
    float t = -(glm::dot(ray.origin, normal) + distance) / denom;
    if (t < 0.0f)
        return std::nullopt;
    return t;
}

} // namespace qg
