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

} // namespace qg
