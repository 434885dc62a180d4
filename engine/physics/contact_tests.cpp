/*
 * Decides whether a capsule touches a box or sphere by measuring from the capsule's core segment
 * instead of running the collision algorithms. The capsule may be either body of the pair; the
 * squared distance is compared with the square of radii, margin and tolerance added up. For a box
 * the segment is first brought into the box's frame, where the nearest point is searched piece by
 * piece. The functions keep no state, and squared distances spare them a square root.
 */
#include "engine/physics/contact_tests.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>

namespace qg
{

namespace
{
Vec3 fromBt(const btVector3& v)
{
    return Vec3(v.x(), v.y(), v.z());
}

float pointBoxDistanceSquared(const Vec3& p, const Vec3& half)
{
    // Axes inside the box add nothing: the point (3, 0.5, 0) and half extents of 1 give (2, 0, 0),
    // so 4.
    Vec3 outside = glm::max(glm::abs(p) - half, Vec3(0.0f));
    return glm::dot(outside, outside);
}

// A capsule's core segment in world space and its radius (the margin).
struct Segment
{
    Vec3 a, b;
    float radius;
};
Segment capsuleSegment(const btCollisionObject& body, const btCapsuleShape& capsule)
{
    const btTransform& t = body.getWorldTransform();
    // Bullet's half height leaves out the round ends, so a and b are the centres of the end
    // spheres.
    btVector3 along = t.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
    return {fromBt(t.getOrigin() - along), fromBt(t.getOrigin() + along), capsule.getRadius()};
}

bool within(float distanceSquared, float reach)
{
    // A negative tolerance can make the reach negative, and squaring would hide that: -0.1 would
    // pass as 0.1.
    return reach >= 0.0f && distanceSquared <= reach * reach;
}

bool capsuleTouches(const btCollisionObject& capsuleBody, const btCapsuleShape& capsule,
                    const btCollisionObject& otherBody, float tolerance, bool& known)
{
    known = true;
    Segment s = capsuleSegment(capsuleBody, capsule);
    const btCollisionShape* other = otherBody.getCollisionShape();
    const btTransform& t = otherBody.getWorldTransform();
    switch (other->getShapeType())
    {
    case SPHERE_SHAPE_PROXYTYPE:
    {
        // A Bullet sphere's margin is its radius, so no margin is added as it is for the box.
        float r = static_cast<const btSphereShape*>(other)->getRadius();
        return within(SegmentPointDistanceSquared(s.a, s.b, fromBt(t.getOrigin())), s.radius + r + tolerance);
    }
    case BOX_SHAPE_PROXYTYPE:
    {
        // The box is its inner box grown by its margin.
        const auto* box = static_cast<const btBoxShape*>(other);
        // Rotation and shift keep distances, so the result holds in world space.
        btTransform inverse = t.inverse();
        Vec3 a = fromBt(inverse(btVector3(s.a.x, s.a.y, s.a.z)));
        Vec3 b = fromBt(inverse(btVector3(s.b.x, s.b.y, s.b.z)));
        float d2 = SegmentBoxDistanceSquared(a, b, fromBt(box->getHalfExtentsWithoutMargin()));
        return within(d2, s.radius + box->getMargin() + tolerance);
    }
    default:
        // A second capsule ends up here too, so two capsules get no answer.
        known = false;
        return false;
    }
}
} // namespace

float SegmentPointDistanceSquared(const Vec3& a, const Vec3& b, const Vec3& p)
{
    Vec3 d = b - a;
    float len2 = glm::dot(d, d);
    // A segment of no length counts as the point a, which avoids dividing by zero.
    float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0.0f;
    Vec3 q = a + d * t - p;
    return glm::dot(q, q);
}

SegmentParameters ClosestOnSegments(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d)
{
    // The closest points at s along a-b and t along c-d.
    Vec3 u = b - a, v = d - c, w = a - c;
    float uu = glm::dot(u, u), vv = glm::dot(v, v), vw = glm::dot(v, w);
    // This test and the next take segments that are single points, so the divisions by uu and vv
    // further down are sound.
    if (uu <= 0.0f)
        return {0.0f, vv > 0.0f ? glm::clamp(vw / vv, 0.0f, 1.0f) : 0.0f};
    if (vv <= 0.0f)
        return {glm::clamp(glm::dot(c - a, u) / uu, 0.0f, 1.0f), 0.0f};
    float uv = glm::dot(u, v), uw = glm::dot(u, w);
    float denominator = uu * vv - uv * uv;
    // Parallel segments: any point of a-b will do before t is clamped.
    float s = denominator > 0.0f ? glm::clamp((uv * vw - uw * vv) / denominator, 0.0f, 1.0f) : 0.0f;
    float t = (uv * s + vw) / vv;
    // When t leaves its range it is set to the end it passed and s is found anew for that end. For
    // (0,0,0)-(4,0,0) and (2,1,0)-(3,2,0), s is 0.25 and t is -1 at first; t becomes 0 and s 0.5.
    if (t < 0.0f)
    {
        t = 0.0f;
        s = glm::clamp(-uw / uu, 0.0f, 1.0f);
    }
    else if (t > 1.0f)
    {
        t = 1.0f;
        s = glm::clamp((uv - uw) / uu, 0.0f, 1.0f);
    }
    return {s, t};
}

float SegmentSegmentDistanceSquared(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d)
{
    SegmentParameters at = ClosestOnSegments(a, b, c, d);
    Vec3 gap = a + (b - a) * at.s - (c + (d - c) * at.t);
    return glm::dot(gap, gap);
}

Vec3 SegmentPointNearestBox(const Vec3& a, const Vec3& b, const Vec3& half)
{
    Vec3 d = b - a;
    // Where the segment crosses a face plane the quadratic changes.
    std::array<float, 8> cuts{};
    // Eight places are enough: both ends and up to two crossings on each of three axes.
    size_t count = 0;
    cuts[count++] = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (d[i] != 0.0f)
            for (float face : {-half[i], half[i]})
            {
                float t = (face - a[i]) / d[i];
                if (t > 0.0f && t < 1.0f)
                    cuts[count++] = t;
            }
    cuts[count++] = 1.0f;
    std::sort(cuts.begin(), cuts.begin() + count);
    Vec3 nearest = a;
    float best = pointBoxDistanceSquared(a, half);
    auto consider = [&](const Vec3& p)
    {
        float d2 = pointBoxDistanceSquared(p, half);
        if (d2 < best)
        {
            best = d2;
            nearest = p;
        }
    };
    consider(b);
    for (size_t k = 0; k + 1 < count; ++k)
    {
        float t0 = cuts[k], t1 = cuts[k + 1];
        // Crossing two face planes at the same t leaves an empty piece.
        if (t1 <= t0)
            continue;
        // Within a piece each axis is either inside its slab or beyond one
        // face: the sum of the squares of the latter.
        Vec3 mid = a + d * (0.5f * (t0 + t1));
        float num = 0.0f, den = 0.0f;
        for (int i = 0; i < 3; ++i)
        {
            if (std::abs(mid[i]) <= half[i])
                continue;
            float face = mid[i] > 0.0f ? half[i] : -half[i];
            // Setting the derivative of the summed squares to zero gives t = num / den. From
            // (3,0,0) to (0,3,0) with half extents of 1, the middle piece has num 6 + 3 and den 9
            // + 9, so t is 0.5 and the point (1.5, 1.5, 0).
            num += (face - a[i]) * d[i];
            den += d[i] * d[i];
        }
        // den is zero when the distance does not change along the piece, so its start serves as
        // well as any point.
        float t = den > 0.0f ? glm::clamp(num / den, t0, t1) : t0;
        consider(a + d * t);
    }
    return nearest;
}

float SegmentBoxDistanceSquared(const Vec3& a, const Vec3& b, const Vec3& half)
{
    return pointBoxDistanceSquared(SegmentPointNearestBox(a, b, half), half);
}

std::optional<bool> ClosedFormTouch(const btCollisionObject& a, const btCollisionObject& b, float tolerance)
{
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    if (!sa || !sb)
        return std::nullopt;
    bool known = false;
    bool touching = false;
    if (sa->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
        touching = capsuleTouches(a, *static_cast<const btCapsuleShape*>(sa), b, tolerance, known);
    else if (sb->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
        touching = capsuleTouches(b, *static_cast<const btCapsuleShape*>(sb), a, tolerance, known);
    // Keeps "no closed form" apart from "not touching", as touching is false in both cases.
    if (!known)
        return std::nullopt;
    return touching;
}

} // namespace qg
