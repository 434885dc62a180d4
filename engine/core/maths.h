#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qg
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The game's convention: y up, yaw in degrees about y, 0 towards +z and 90
// towards +x. A positive rotation about +y turns +z towards +x.
constexpr float Deg2Rad = 0.017453292519943295f;
constexpr float Rad2Deg = 57.29577951308232f;

// Shortest signed difference from a to b, in (-180, 180].
float DeltaAngle(float a, float b);
// Wraps into [0, 360).
float Repeat360(float degrees);
// Yaw of a ground direction; a zero vector gives 0.
float YawOf(const Vec3& direction);
// Unit ground direction of a yaw.
Vec3 YawToDirection(float yawDegrees);
Quat YawRotation(float yawDegrees);
Quat EulerRotation(const Vec3& eulerDegrees); // applied z, then x, then y
Vec3 EulerAngles(const Quat& rotation);       // degrees, each in [0, 360)
// Rotation whose forward (+z) is direction and whose up is as near up as can
// be; a zero direction gives the identity.
Quat LookRotation(const Vec3& direction, const Vec3& up = Vec3(0, 1, 0));
float MoveTowardsAngle(float current, float target, float maxDelta);
// Steps from current towards target by at most maxDelta, never past it.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
float Lerp(float a, float b, float t); // t clamped to [0, 1]
float InverseLerp(float a, float b, float v);
float Clamp01(float v);
Vec3 Forward(const Quat& q);
Vec3 Right(const Quat& q);
Vec3 Up(const Quat& q);

} // namespace qg
