#pragma once

#include "engine/core/maths.h"

#include <optional>

namespace qg
{

// A half line from origin along a unit direction.
struct Ray
{
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vec3& o, const Vec3& d);
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with dot(normal, p) + distance = 0.
struct Plane
{
    Vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vec3& inNormal, const Vec3& inPoint);
    // Distance along the ray to the plane, when the ray meets it ahead of its
    // origin; none when parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
    float GetDistanceToPoint(const Vec3& p) const { return glm::dot(normal, p) + distance; }
};

} // namespace qg
