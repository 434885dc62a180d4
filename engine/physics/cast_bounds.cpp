#include "engine/physics/cast_bounds.h"

#include "engine/physics/contact_tests.h"

#include <LinearMath/btTransformUtil.h>
#include <btBulletCollisionCommon.h>

#include <optional>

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

Vec3 capsuleEnd(const btTransform& t, const btCapsuleShape& capsule, float side)
{
    return fromBt(t.getOrigin() +
                  t.getBasis().getColumn(capsule.getUpAxis()) * (side * capsule.getHalfHeight()));
}

// The algorithms stop advancing once the gap is this small.
constexpr float CAST_CONTACT = 1e-3f;
// Below this distance between the shapes' cores they may take another way.
constexpr float CORE_CLEARANCE = 0.06f;
// Room left for the difference between the closed form and the algorithms.
// The algorithms stop refining the closest points once the distance is
// within a millionth; the normal may then be off by about a thousandth.
constexpr float GAP_SLACK = 2e-4f;
constexpr float NORMAL_SLACK = 0.01f;
constexpr float TURN_SLACK = 1e-3f;
constexpr float LEAVING = 1e-4f; // as the sweep's hit filter has it
// The algorithms take corners of the shapes' difference nearer than a
// centimetre for one and may stop early there: the closed form keeps to
// cores whose corners are one or well apart.
constexpr float MIN_CORE = 0.1f;
constexpr float DISTINCT = 0.05f;
constexpr float SAME = 1e-5f;

bool distinct(const Vec3& u, const Vec3& v)
{
    float d = glm::length(u - v);
    return d < SAME || d > DISTINCT;
}
// The moving core's span against every span between corners of a box's core.
bool distinctFromBox(const Vec3& span, const Vec3 edges[3])
{
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j)
            for (int k = -1; k <= 1; ++k)
                if ((i || j || k) &&
                    !distinct(span, edges[0] * float(i) + edges[1] * float(j) + edges[2] * float(k)))
                    return false;
    return true;
}

// The closest points of the body's core to the segment a-b (a point on the
// segment, then one on the core) and the body's margin; nothing where the
// algorithms' answer may stray.
struct CoreContact
{
    Vec3 onSegment, onBody;
    float margin;
};
std::optional<CoreContact> coreContact(const Vec3& a, const Vec3& b, const btCollisionObject& body)
{
    if (glm::length(b - a) < MIN_CORE)
        return std::nullopt;
    const btCollisionShape* shape = body.getCollisionShape();
    const btTransform& t = body.getWorldTransform();
    switch (shape ? shape->getShapeType() : INVALID_SHAPE_PROXYTYPE)
    {
    case CAPSULE_SHAPE_PROXYTYPE:
    {
        const auto& capsule = *static_cast<const btCapsuleShape*>(shape);
        Vec3 c = capsuleEnd(t, capsule, -1.0f), d = capsuleEnd(t, capsule, 1.0f);
        if (glm::length(d - c) < MIN_CORE || !distinct(b - a, d - c) || !distinct(b - a, c - d))
            return std::nullopt;
        SegmentParameters at = ClosestOnSegments(a, b, c, d);
        return CoreContact{a + (b - a) * at.s, c + (d - c) * at.t, capsule.getMargin()};
    }
    case BOX_SHAPE_PROXYTYPE:
    {
        const auto& box = *static_cast<const btBoxShape*>(shape);
        btTransform inverse = t.inverse();
        Vec3 la = fromBt(inverse(btVector3(a.x, a.y, a.z))), lb = fromBt(inverse(btVector3(b.x, b.y, b.z)));
        Vec3 half = fromBt(box.getHalfExtentsWithoutMargin());
        Vec3 edges[3];
        for (int i = 0; i < 3; ++i)
            edges[i] = fromBt(t.getBasis().getColumn(i)) * (2.0f * half[i]);
        if (glm::min(half.x, glm::min(half.y, half.z)) < 0.5f * MIN_CORE || !distinctFromBox(b - a, edges))
            return std::nullopt;
        Vec3 near = SegmentPointNearestBox(la, lb, half);
        Vec3 onBox = glm::clamp(near, -half, half);
        btVector3 p = t(btVector3(near.x, near.y, near.z)), q = t(btVector3(onBox.x, onBox.y, onBox.z));
        return CoreContact{fromBt(p), fromBt(q), box.getMargin()};
    }
    case SPHERE_SHAPE_PROXYTYPE:
    {
        Vec3 centre = fromBt(t.getOrigin());
        float s =
            glm::clamp(glm::dot(centre - a, b - a) / glm::max(glm::dot(b - a, b - a), 1e-12f), 0.0f, 1.0f);
        return CoreContact{a + (b - a) * s, centre, shape->getMargin()};
    }
    default:
        return std::nullopt;
    }
}

// How much a turned body's own pose adds to the approach: the algorithms
// read a turn into a pose compared with itself.
float turnApproach(const btCollisionObject& body)
{
    const btTransform& t = body.getWorldTransform();
    if (t.getBasis() == btMatrix3x3::getIdentity())
        return 0.0f;
    btVector3 linear, angular;
    btTransformUtil::calculateVelocity(t, t, 1.0f, linear, angular);
    float disc = body.getCollisionShape()->getAngularMotionDisc();
    return (angular.length() + TURN_SLACK) * disc;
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

bool SweepCannotStop(const btConvexShape& shape, const btVector3& from, const btVector3& to,
                     const btCollisionObject& body)
{
    const btCapsuleShape* moving = capsuleOf(&shape);
    if (!moving)
        return false;
    btVector3 along(0, 0, 0);
    along[moving->getUpAxis()] = moving->getHalfHeight();
    std::optional<CoreContact> contact = coreContact(fromBt(from - along), fromBt(from + along), body);
    if (!contact)
        return false;
    Vec3 apart = contact->onSegment - contact->onBody;
    float cores = glm::length(apart);
    if (!(cores > CORE_CLEARANCE))
        return false;
    Vec3 normal = apart / cores; // from the body towards the capsule
    Vec3 delta = fromBt(to - from);
    float length = glm::length(delta);
    if (!(length > 0.0f))
        return false;
    float gap = cores - moving->getMargin() - contact->margin;
    float approach = -glm::dot(delta, normal) + turnApproach(body);
    if (gap > CAST_CONTACT + GAP_SLACK)
        return approach + NORMAL_SLACK * length < gap - GAP_SLACK;
    if (gap < CAST_CONTACT - GAP_SLACK)
        return glm::dot(normal, delta / length) > -LEAVING + NORMAL_SLACK;
    return false;
}

} // namespace qg
