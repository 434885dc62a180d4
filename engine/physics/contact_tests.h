#pragma once

#include "engine/core/maths.h"

#include <optional>

class btCollisionObject;

namespace qg
{

// Squared distance from the segment a-b to the box of the given half
// extents centred at the origin (0 when they meet): the minimum of a convex
// piecewise quadratic, found exactly piece by piece.
float SegmentBoxDistanceSquared(const Vec3& a, const Vec3& b, const Vec3& halfExtents);
// The point of the segment a-b nearest that box (the first found of equals).
Vec3 SegmentPointNearestBox(const Vec3& a, const Vec3& b, const Vec3& halfExtents);
// Squared distance from the segment a-b to the point p.
float SegmentPointDistanceSquared(const Vec3& a, const Vec3& b, const Vec3& p);
// Where along a-b (s) and c-d (t), from 0 to 1, a closest pair of their
// points lies.
struct SegmentParameters
{
    float s, t;
};
SegmentParameters ClosestOnSegments(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
// Squared distance between the segments a-b and c-d.
float SegmentSegmentDistanceSquared(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);

// Whether the surfaces of two bodies in the collision world lie within
// tolerance of each other, for the pairs where a closed form gives the exact
// answer (a capsule against a box or a sphere, with the shapes' margins);
// nothing for the other pairs.
std::optional<bool> ClosedFormTouch(const btCollisionObject& a, const btCollisionObject& b, float tolerance);

} // namespace qg
