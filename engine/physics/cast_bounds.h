#pragma once

class btCollisionObject;
class btConvexShape;
class btVector3;

namespace qg
{

// Exact tests that a cast cannot hit a capsule: the cast passes farther
// than slack beyond its surface, so the collision algorithms (which stop
// within about a centimetre of it) would find nothing either. False when
// the body is no capsule or no closed form applies.

// A ray from -> to.
bool RayMissesCapsule(const btVector3& from, const btVector3& to, const btCollisionObject& body, float slack);
// A shape at identity rotation swept with its centre from -> to: closed for
// a capsule whose axis is parallel to the body's.
bool SweepMissesCapsule(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                        const btCollisionObject& body, float slack);

// A capsule at identity rotation swept from -> to against a capsule, box or
// sphere: the collision algorithms advance it along the normal of the
// closest points at the start, so it stops nowhere when it leaves that
// normal, slides along it or would close the gap only beyond the end of the
// sweep. True when the closed form shows that with room to spare for the
// algorithms' own error; false when no closed form applies.
bool SweepCannotStop(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                     const btCollisionObject& body);

} // namespace qg
