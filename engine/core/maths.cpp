/*
 * Angle, rotation and interpolation helpers in degrees, with +z as forward. Repeat360 underlies
 * the angle functions: DeltaAngle folds its result into a signed turn, and MoveTowardsAngle steps
 * along that turn. EulerRotation and EulerAngles share one axis order, so a change to one must be
 * matched in the other.
 */
#include "engine/core/maths.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace qg
{

float Repeat360(float degrees)
{
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f)
        r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0.
    if (r >= 360.0f)
        r -= 360.0f;
    return r;
}

float DeltaAngle(float a, float b)
{
    // From 350 to 10, b - a is -340 and wraps to 20; from 10 to 350 it is 340 and becomes -20.
    float d = Repeat360(b - a);
    if (d > 180.0f)
        d -= 360.0f;
    return d;
}

float YawOf(const Vec3& direction)
{
    if (std::abs(direction.x) < 1e-9f && std::abs(direction.z) < 1e-9f)
        return 0.0f;
    return Repeat360(std::atan2(direction.x, direction.z) * Rad2Deg);
}

Vec3 YawToDirection(float yawDegrees)
{
    float r = yawDegrees * Deg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

Quat YawRotation(float yawDegrees)
{
    return glm::angleAxis(yawDegrees * Deg2Rad, Vec3(0, 1, 0));
}

Quat EulerRotation(const Vec3& e)
{
    Quat qx = glm::angleAxis(e.x * Deg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(e.y * Deg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(e.z * Deg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q)
{
    // Inverse of EulerRotation (y * x * z order).
    Mat4 m = glm::mat4_cast(q);
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Near a pitch of 90 degrees up or down, yaw and roll turn about the same axis, so roll is
        // fixed at 0 and yaw carries the combined turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Repeat360(x * Rad2Deg), Repeat360(y * Rad2Deg), Repeat360(z * Rad2Deg)};
}

Quat LookRotation(const Vec3& direction, const Vec3& up)
{
    float len = glm::length(direction);
    if (len < 1e-9f)
        return Quat(1, 0, 0, 0);
    Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    // An up parallel to the direction leaves no sideways axis; +z stands in, which serves a
    // vertical direction.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    float d = DeltaAngle(current, target);
    if (std::abs(d) <= maxDelta)
        return target;
    // The sum is not wrapped: 358 towards 10 by 5 gives 363.
    return current + (d > 0 ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta)
{
    const Vec3 step = target - current;
    const float length = glm::length(step);
    if (length <= maxDelta || length <= 0.0f)
        return target;
    return current + step * (maxDelta / length);
}

float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float v)
{
    // Equal ends would divide by zero.
    if (a == b)
        return 0.0f;
    return Clamp01((v - a) / (b - a));
}

Vec3 Forward(const Quat& q)
{
    return q * Vec3(0, 0, 1);
}

Vec3 Right(const Quat& q)
{
    return q * Vec3(1, 0, 0);
}

Vec3 Up(const Quat& q)
{
    return q * Vec3(0, 1, 0);
}

} // namespace qg
