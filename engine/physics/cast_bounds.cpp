#include "engine/physics/cast_bounds.h"

#include "engine/physics/contact_tests.h"

#include <btBulletCollisionCommon.h>

namespace qg
{

namespace
{
Vec3 fromBt(const btVector3& v)
{
    return Vec3(v.x(), v.y(), v.z());
}

const btCapsuleShape* capsuleOf(const btCollisionShape* shape)
{
    return shape && shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE
               ? static_cast<const btCapsuleShape*>(shape)
               : nullptr;
}

bool beyond(float distanceSquared, float reach)
{
    return distanceSquared > reach * reach;
}
} // namespace

bool RayMissesCapsule(const btVector3& from, const btVector3& to, const btCollisionObject& body, float slack)
{
    const btCapsuleShape* capsule = capsuleOf(body.getCollisionShape());
    if (!capsule)
        return false;
    const btTransform& t = body.getWorldTransform();
    btVector3 along = t.getBasis().getColumn(capsule->getUpAxis()) * capsule->getHalfHeight();
    float d2 = SegmentSegmentDistanceSquared(fromBt(from), fromBt(to), fromBt(t.getOrigin() - along),
                                             fromBt(t.getOrigin() + along));
    return beyond(d2, capsule->getRadius() + slack);
}

bool SweepMissesCapsule(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                        const btCollisionObject& body, float slack)
{
    const btCapsuleShape* moving = capsuleOf(&shape);
    const btCapsuleShape* capsule = capsuleOf(body.getCollisionShape());
    if (!moving || !capsule)
        return false;
    const btTransform& t = body.getWorldTransform();
    btVector3 axis(0, 0, 0);
    axis[moving->getUpAxis()] = 1;
    btVector3 other = t.getBasis().getColumn(capsule->getUpAxis());
    if (axis.cross(other).length2() > 1e-12f)
        return false;
    // With parallel axes the moving core meets the other's when the path of
    // its centre, taken relative to the other's centre, comes within the
    // summed half heights along the axis.
    float reach = moving->getHalfHeight() + capsule->getHalfHeight();
    Vec3 centre = fromBt(t.getOrigin());
    Vec3 half = fromBt(axis) * reach;
    float d2 = SegmentSegmentDistanceSquared(fromBt(from) - centre, fromBt(to) - centre, -half, half);
    return beyond(d2, moving->getRadius() + capsule->getRadius() + slack);
}

} // namespace qg
