/*
 * Compares the closed-form contact and cast tests with Bullet's own collision algorithms. The
 * first two tests check the distance functions against values worked out by hand. The random ones
 * build a pair of shapes, ask both sides and compare: ClosedFormTouch has to give the same answer,
 * while the miss and stop tests may rule out only what Bullet lets pass and may otherwise leave
 * the case open. Seeds are fixed, so a case number in a failure points to the same shapes on each
 * run, provided that no random draw is added or moved before it.
 */
#include "engine/core/random.h"
#include "engine/physics/cast_bounds.h"
#include "engine/physics/contact_tests.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>

namespace qg::test
{
namespace
{

TEST(ContactTests, SegmentBoxDistanceIsExact)
{
    // Half extents, so the box reaches from -1 to 1 in x, -2 to 2 in y and -0.5 to 0.5 in z.
    const Vec3 half(1.0f, 2.0f, 0.5f);
    // Each row meets the box in another way: through it, beside a face, past an edge or off a
    // corner. For "towards a corner" the near end (3, 4, 2.5) is (2, 2, 2) away from the corner
    // (1, 2, 0.5), which gives the root of 12. For "diagonal past an edge" the nearest point is
    // (2, 3), the middle of the segment, which is (1, 1) away from the edge at (1, 2).
    const struct
    {
        const char* what;
        Vec3 a, b;
        float distance;
    } cases[] = {
        {"through the box", {-3, 0, 0}, {3, 0, 0}, 0.0f},
        {"end inside", {0, 0, 0}, {0, 0, 9}, 0.0f},
        {"beside a face", {2, -5, 0}, {2, 5, 0}, 1.0f},
        {"past an edge", {2, 3, -4}, {2, 3, 4}, std::sqrt(2.0f)},
        {"towards a corner", {3, 4, 2.5f}, {6, 8, 5.5f}, std::sqrt(4.0f + 4.0f + 4.0f)},
        // Crosses the edge region diagonally: the nearest point lies inside the segment.
        {"diagonal past an edge", {0, 5, 0}, {4, 1, 0}, std::sqrt(2.0f)},
        {"a point", {1, 2, 1.5f}, {1, 2, 1.5f}, 1.0f},
    };
    for (const auto& c : cases)
    {
        float d = std::sqrt(SegmentBoxDistanceSquared(c.a, c.b, half));
        EXPECT_NEAR(d, c.distance, 1e-5f) << c.what;
        // Swapping the ends must not change the distance, which catches a search that treats the
        // start of the segment differently from its end.
        EXPECT_NEAR(std::sqrt(SegmentBoxDistanceSquared(c.b, c.a, half)), d, 1e-5f) << c.what << ", reversed";
    }
}

TEST(ContactTests, SegmentSegmentDistanceIsExact)
{
    // Parallel segments and segments of zero length are listed because the usual formula for the
    // nearest points divides by zero there. In "parallel apart" the ends (1, 0) and (4, 4) are
    // nearest, 3 and 4 apart, so the distance is 5.
    const struct
    {
        const char* what;
        Vec3 a, b, c, d;
        float distance;
    } cases[] = {
        {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, 0.0f},
        {"skew", {-1, 0, 0}, {1, 0, 0}, {0, -1, 2}, {0, 1, 2}, 2.0f},
        {"end to end", {0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, 2.0f},
        {"parallel overlapping", {0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {6, 3, 0}, 3.0f},
        {"parallel apart", {0, 0, 0}, {1, 0, 0}, {4, 4, 0}, {6, 4, 0}, 5.0f},
        {"end near the other's middle", {0, 1, 0}, {0, 5, 0}, {-2, 0, 0}, {2, 0, 0}, 1.0f},
        {"a point and a segment", {0, 2, 0}, {0, 2, 0}, {-2, 0, 0}, {2, 0, 0}, 2.0f},
        {"two points", {0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}, 5.0f},
    };
    for (const auto& c : cases)
    {
        EXPECT_NEAR(std::sqrt(SegmentSegmentDistanceSquared(c.a, c.b, c.c, c.d)), c.distance, 1e-5f)
            << c.what;
        // Exchanges the two segments and also turns both around.
        EXPECT_NEAR(std::sqrt(SegmentSegmentDistanceSquared(c.d, c.c, c.b, c.a)), c.distance, 1e-5f)
            << c.what << ", swapped";
    }
}

// The object points to the shape without owning it, so the shape has to outlive it. It is not
// added to a world either: the tests hand it to Bullet's single-pair functions.
std::unique_ptr<btCollisionObject> body(btCollisionShape& shape, const btVector3& at,
                                        const btQuaternion& turn)
{
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&shape);
    o->setWorldTransform(btTransform(turn, at));
    return o;
}

// Records whether Bullet finds a contact point of the pair that is no further apart than the
// tolerance. Distances are negative when the shapes overlap, so overlap counts as touching.
struct Touch : btCollisionWorld::ContactResultCallback
{
    float tolerance;
    bool touching = false;
    explicit Touch(float tolerance) : tolerance(tolerance) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // Bullet may report several points for one pair, so a hit is kept once it is found and a
        // later, more distant point does not undo it.
        touching = touching || cp.getDistance() <= tolerance;
        return 0;
    }
};

// The closed forms agree with the collision algorithms on capsules (upright
// or turned) against boxes and spheres placed at random, near and far, and
// stand aside for the pairs they do not know.
TEST(ContactTests, ClosedFormTouchAgreesWithTheCollisionAlgorithms)
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    const float tolerance = 1e-3f;
    Random rng(17);
    // Counts of the outcomes, checked after the loop so that the test cannot pass on one kind of
    // case alone.
    int touching = 0, apart = 0, skipped = 0;
    for (int i = 0; i < 600; ++i)
    {
        btCapsuleShape capsule(rng.Range(0.2f, 0.8f), rng.Range(0.0f, 2.0f));
        btBoxShape box(btVector3(rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f)));
        box.setMargin(rng.Range(0.0005f, 0.01f));
        btSphereShape sphere(rng.Range(0.1f, 1.5f));
        // Every third case is a sphere, the rest are boxes.
        btCollisionShape& other = i % 3 == 0 ? static_cast<btCollisionShape&>(sphere) : box;
        btQuaternion upright(0, 0, 0, 1);
        btQuaternion turned(btVector3(rng.Range(-1.0f, 1.0f), 1.0f, rng.Range(-1.0f, 1.0f)).normalized(),
                            rng.Range(0.0f, 3.0f));
        // Odd cases turn the capsule, and i % 4 < 2 turns the other body. Over four cases that
        // gives each mix: the other one turned, both turned, neither turned, the capsule turned.
        auto a = body(capsule, btVector3(0, 0, 0), i % 2 ? turned : upright);
        float spread = 2.5f;
        auto b = body(
            other,
            btVector3(rng.Range(-spread, spread), rng.Range(-spread, spread), rng.Range(-spread, spread)),
            i % 4 < 2 ? turned : upright);
        std::optional<bool> exact = ClosedFormTouch(*a, *b, tolerance);
        // The optional must hold a value here, because capsules against boxes and spheres are
        // pairs with a closed form. An empty one would mean "not known", which is different from
        // false.
        ASSERT_TRUE(exact.has_value()) << i;
        EXPECT_EQ(ClosedFormTouch(*b, *a, tolerance), exact) << "either order, case " << i;
        Touch reference(tolerance);
        world.contactPairTest(a.get(), b.get(), reference);
        // Near the surface the iterative answer may differ by its own error.
        Touch loose(tolerance + 2e-3f);
        world.contactPairTest(a.get(), b.get(), loose);
        // The two limits are 1 mm and 3 mm. At a gap of 2 mm the first says apart and the second
        // says touching, so the iterative result is too close to the limit to judge by, and the
        // case is left out.
        if (reference.touching != loose.touching)
        {
            ++skipped;
            continue;
        }
        EXPECT_EQ(*exact, reference.touching) << "case " << i;
        (*exact ? touching : apart)++;
    }
    // At least 50 cases on both sides and few left out, or the comparison would prove little.
    EXPECT_GT(touching, 50);
    EXPECT_GT(apart, 50);
    EXPECT_LT(skipped, 30);

    btBoxShape boxA(btVector3(1, 1, 1)), boxB(btVector3(1, 1, 1));
    // The boxes overlap, so the answer would be plain. The empty result shows that the pair is
    // refused for its shapes and not for its position.
    auto a = body(boxA, btVector3(0, 0, 0), btQuaternion(0, 0, 0, 1));
    auto b = body(boxB, btVector3(1, 0, 0), btQuaternion(0, 0, 0, 1));
    EXPECT_FALSE(ClosedFormTouch(*a, *b, tolerance).has_value()) << "two boxes go to the algorithms";
}

// Gives the base class the ends of the ray. The tests then ask hasHit() alone, not where the hit
// was.
struct AnyRayHit : btCollisionWorld::ClosestRayResultCallback
{
    AnyRayHit(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
};
struct AnySweepHit : btCollisionWorld::ClosestConvexResultCallback
{
    AnySweepHit(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
};

// Whatever a miss test rules out, the collision algorithms miss too: rays
// and capsule sweeps at random past upright and turned capsules, many just
// beyond reach; turned pairs stay with the algorithms.
TEST(ContactTests, CastMissTestsRuleOutOnlyWhatTheAlgorithmsMiss)
{
    const float slack = 0.05f;
    Random rng(23);
    int missed = 0, hit = 0;
    for (int i = 0; i < 1500; ++i)
    {
        btCapsuleShape capsule(rng.Range(0.2f, 0.6f), rng.Range(0.0f, 1.5f));
        btCapsuleShape moving(rng.Range(0.2f, 0.6f), rng.Range(0.0f, 1.5f));
        // Three in four targets turn about the y axis, the capsule's own, which leaves it upright.
        // The fourth is tilted.
        bool upright = i % 4 != 0;
        btQuaternion turn = upright ? btQuaternion(btVector3(0, 1, 0), rng.Range(0.0f, 6.0f))
                                    : btQuaternion(btVector3(1, 0.3f, 0).normalized(), rng.Range(0.2f, 1.5f));
        auto target = body(capsule, btVector3(0, 0, 0), turn);
        btVector3 from(rng.Range(-3.0f, 3.0f), rng.Range(-2.0f, 2.0f), rng.Range(-3.0f, 3.0f));
        btVector3 to =
            from + btVector3(rng.Range(-4.0f, 4.0f), rng.Range(-1.0f, 1.0f), rng.Range(-4.0f, 4.0f));
        const btTransform identity = btTransform::getIdentity();

        AnyRayHit ray(from, to);
        // Tests a single object without a world, so no broadphase can drop the pair before the
        // algorithms see it.
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), target.get(), &capsule,
                                        target->getWorldTransform(), ray);
        bool rayRuledOut = RayMissesCapsule(from, to, *target, slack);
        // This goes one way: a cast that is ruled out must not hit. A miss that is not ruled out
        // is no failure, since the algorithms then decide it.
        EXPECT_FALSE(rayRuledOut && ray.hasHit()) << "ray, case " << i;

        AnySweepHit sweep(from, to);
        // Both ends have no rotation, so the moving capsule stays upright on its way.
        btCollisionWorld::objectQuerySingle(&moving, btTransform(identity.getBasis(), from),
                                            btTransform(identity.getBasis(), to), target.get(), &capsule,
                                            target->getWorldTransform(), sweep, 0.0f);
        bool sweepRuledOut = SweepMissesCapsule(moving, from, to, *target, slack);
        EXPECT_FALSE(sweepRuledOut && sweep.hasHit()) << "sweep, case " << i;
        if (!upright)
        {
            EXPECT_FALSE(sweepRuledOut) << "turned capsules are not parallel, case " << i;
        }
        // Each bool adds 0 or 1, so one pass adds up to 2 for the ray and the sweep together.
        missed += rayRuledOut + sweepRuledOut;
        hit += ray.hasHit() + sweep.hasHit();
    }
    // A test that ruled out nothing would satisfy every check in the loop. These limits demand
    // that it does so often and that real hits occur as well.
    EXPECT_GT(missed, 300);
    EXPECT_GT(hit, 100);

    btBoxShape box(btVector3(1, 1, 1));
    btSphereShape ball(0.5f);
    // The box spans y from 4 to 6 and the casts run at y = 0, so they do miss. The answer is still
    // false, because it means "not ruled out" and not "hits".
    auto boxBody = body(box, btVector3(0, 5, 0), btQuaternion(0, 0, 0, 1));
    EXPECT_FALSE(RayMissesCapsule(btVector3(-9, 0, 0), btVector3(9, 0, 0), *boxBody, slack))
        << "boxes go to the algorithms";
    EXPECT_FALSE(SweepMissesCapsule(ball, btVector3(-9, 0, 0), btVector3(9, 0, 0), *boxBody, slack))
        << "so do spheres";
}

// The sweep's own filter: surfaces the capsule slides along or leaves do not stop it.
struct BlockingSweepHit : btCollisionWorld::ConvexResultCallback
{
    // Unit vector of the movement, set by the test before the sweep. Without it the comparison
    // with the normal has no meaning.
    btVector3 direction;
    bool blocked = false;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override
    {
        // The normal points from the surface to the capsule, so moving into the surface gives a
        // negative product. Movement along it or away from it ends up above the small limit.
        // Returning the fraction unchanged then drops the hit and lets the sweep look for others.
        if (r.m_hitNormalLocal.normalized().dot(direction) > -1e-4f)
            return m_closestHitFraction;
        blocked = true;
        // Lowering the fraction tells Bullet to report nothing beyond this hit.
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

// Whatever the stop test rules out, the collision algorithms let pass too:
// capsule sweeps started at random gaps from capsules, boxes and spheres
// (upright and turned), from deep inside to well clear and most of them
// within a skin of the surface, moving along it, away from it, into it or
// nearly so.
TEST(ContactTests, StopTestRulesOutOnlySweepsTheAlgorithmsLetPass)
{
    Random rng(31);
    int ruledOut = 0, blocked = 0, free = 0;
    for (int i = 0; i < 6000; ++i)
    {
        btCapsuleShape moving(rng.Range(0.2f, 0.5f), rng.Range(0.0f, 1.5f));
        // Every other capsule the same as the moving one, as a crowd's are.
        btCapsuleShape capsule =
            i % 2 ? moving : btCapsuleShape(rng.Range(0.2f, 0.5f), rng.Range(0.0f, 1.5f));
        btBoxShape box(btVector3(rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f)));
        box.setMargin(rng.Range(0.0005f, 0.01f));
        btSphereShape sphere(rng.Range(0.1f, 1.0f));
        // Capsule, box and sphere take turns as the target.
        btCollisionShape& other = i % 3 == 0   ? static_cast<btCollisionShape&>(capsule)
                                  : i % 3 == 1 ? static_cast<btCollisionShape&>(box)
                                               : sphere;
        // Every fourth target is tilted. The others keep their y axis upright, and of those i % 8
        // == 1 also gets a random turn about it, while the rest are not turned.
        btQuaternion turn =
            i % 4 == 0
                ? btQuaternion(btVector3(rng.Range(-1.0f, 1.0f), 1.0f, rng.Range(-1.0f, 1.0f)).normalized(),
                               rng.Range(0.0f, 3.0f))
                : btQuaternion(btVector3(0, 1, 0), i % 8 == 1 ? rng.Range(0.0f, 6.0f) : 0.0f);
        // Far from the origin, where neighbouring floats are about 4e-6 apart, so the closed form
        // also has to cope with rounding.
        btVector3 centre(rng.Range(-50.0f, 50.0f), rng.Range(-2.0f, 2.0f), rng.Range(-50.0f, 50.0f));
        auto target = body(other, centre, turn);

        // A start beside the body, moved along the algorithms' normal to the gap wanted.
        btVector3 side(rng.Range(-1.0f, 1.0f), rng.Range(-0.3f, 0.3f), rng.Range(-1.0f, 1.0f));
        btVector3 from = centre + side.normalized() * rng.Range(0.3f, 2.5f);
        const btTransform pose = target->getWorldTransform();
        // The pair's gap and normal by the algorithms, without a cast.
        auto gapAt = [&](const btVector3& at, btVector3& normal) -> std::optional<float>
        {
            btVoronoiSimplexSolver simplex;
            // The cast holds because capsules, boxes and spheres are all convex shapes in Bullet.
            btGjkPairDetector gjk(&moving, static_cast<btConvexShape*>(&other), &simplex, nullptr);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = btTransform(btQuaternion::getIdentity(), at);
            input.m_transformB = pose;
            btPointCollector closest;
            gjk.getClosestPoints(input, closest, nullptr);
            normal = closest.m_normalOnBInWorld;
            return closest.m_hasResult ? std::optional<float>(closest.m_distance) : std::nullopt;
        };
        btVector3 normal;
        std::optional<float> gap = gapAt(from, normal);
        if (!gap)
            continue;
        // Gaps in metres, from overlap to well clear. 0.01 is listed twice and has close
        // neighbours, so many starts lie around it, and the small random part keeps them from
        // landing on the same values.
        const float gaps[] = {0.01f, 0.01f, 0.0105f, 0.0095f, 0.002f, 0.0005f, 0.0f, -0.02f, 0.05f, 0.3f};
        float wanted = gaps[rng.Range(0, int(std::size(gaps)))] + rng.Range(-2e-4f, 2e-4f);
        // Moves the start along the normal by what is lacking. With a gap of 0.5 and 0.01 wanted,
        // that is 0.49 towards the target.
        from += normal * (wanted - *gap);
        // Measured again because other parts of the shapes may be nearest after the move. The new
        // normal is the one the direction is built from.
        gap = gapAt(from, normal);
        if (!gap)
            continue;

        // Along the surface, nearly so, away from it or into it.
        btVector3 tangent =
            normal.cross(btVector3(rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)));
        // The random vector may be almost parallel to the normal. The cross product is then close
        // to zero and cannot be normalized.
        if (tangent.length2() < 1e-6f)
            continue;
        tangent.normalize();
        // The share of the normal in the direction: 0 slides along the surface, positive values
        // leave it and negative ones press into it. The values near 0 are the close calls, where
        // the sign decides whether the sweep can be stopped.
        const float leans[] = {0.0f, 0.0f, 1e-3f, -1e-3f, 0.02f, -0.02f, 0.1f, -0.1f, 0.5f, -0.7f, 1.0f};
        float lean = leans[rng.Range(0, int(std::size(leans)))] * rng.Range(0.5f, 1.5f);
        btVector3 direction = (tangent + normal * lean).normalized();
        btVector3 to = from + direction * rng.Range(0.001f, 0.4f);

        BlockingSweepHit sweep;
        // Taken from the rounded end points and not from the direction above, so the filter uses
        // the movement that is really swept.
        sweep.direction = (to - from).normalized();
        const btMatrix3x3& upright = btMatrix3x3::getIdentity();
        btCollisionWorld::objectQuerySingle(&moving, btTransform(upright, from), btTransform(upright, to),
                                            target.get(), &other, pose, sweep, 0.0f);
        bool out = SweepCannotStop(moving, from, to, *target);
        // A sweep that was ruled out must not have been blocked. The gap and the lean in the
        // message are what is needed to find out why a case failed.
        EXPECT_FALSE(out && sweep.blocked) << "case " << i << ", gap " << *gap << ", lean " << lean;
        ruledOut += out;
        (sweep.blocked ? blocked : free)++;
    }
    EXPECT_GT(ruledOut, 2000);
    EXPECT_GT(blocked, 600);
    // Sweeps that passed although they were not ruled out. Some are expected, because the stop
    // test leaves a case open when it is not sure.
    EXPECT_GT(free - ruledOut, 100) << "close calls stay with the algorithms";

    btBoxShape box(btVector3(1, 1, 1));
    auto boxBody = body(box, btVector3(0, 0, 0), btQuaternion(0, 0, 0, 1));
    // The box moves away and could not be stopped, so the false comes from its shape alone.
    EXPECT_FALSE(SweepCannotStop(box, btVector3(3, 0, 0), btVector3(4, 0, 0), *boxBody))
        << "only capsules are swept in closed form";
}

// Shapes whose difference has corners within a centimetre of each other,
// where the algorithms may stop early, stay with them even when leaving.
TEST(ContactTests, StopTestLeavesNearlyDegenerateShapesToTheAlgorithms)
{
    // A capsule is given by its radius and the length of its core. The unit's core reaches 0.7 up
    // and down, that of the longer one 0.705, so their ends lie 5 mm apart. The core of the ball
    // is 4 mm long, which puts its two ends almost on one point.
    btCapsuleShape unit(0.3f, 1.4f), ball(0.3f, 0.004f), longer(0.3f, 1.41f);
    // Box extents include the default margin of 0.04.
    btBoxShape post(btVector3(0.3f, 1.0f, 0.3f)), sheet(btVector3(1.0f, 1.0f, 0.004f)),
        equal(btVector3(0.3f, 0.74f, 0.3f));
    // The default margin of 0.04 is more than the sheet's half thickness of 0.004, so it has to be
    // made smaller for the box to keep a core.
    sheet.setMargin(0.001f);
    // The post's core is 1.0 - 0.04 = 0.96 high against the capsule's 0.7, far enough apart to be
    // ruled out. The last box comes to 0.74 - 0.04 = 0.70, the same as the capsule, so their
    // corners meet and the pair is left open.
    const struct
    {
        const char* what;
        btConvexShape& moving;
        btCollisionShape& other;
        bool ruledOut;
    } cases[] = {
        {"a unit leaving a unit", unit, unit, true},
        {"a unit leaving a post", unit, post, true},
        {"a ball-like capsule", ball, unit, false},
        {"against a ball-like capsule", unit, ball, false},
        {"a capsule a centimetre longer", unit, longer, false},
        {"a thin sheet", unit, sheet, false},
        {"a box as tall as the capsule's core", unit, equal, false},
    };
    for (const auto& c : cases)
    {
        // The target stands upright at the origin. The mover starts 1 m beside it, clear of every
        // shape in the list, so whether the sweep is ruled out depends on the shapes and not on
        // the movement.
        auto target = body(c.other, btVector3(0, 0, 0), btQuaternion(0, 0, 0, 1));
        // Beside it, moving straight away.
        EXPECT_EQ(SweepCannotStop(c.moving, btVector3(0, 0, 1.0f), btVector3(0, 0, 1.2f), *target),
                  c.ruledOut)
            << c.what;
    }
}

} // namespace
} // namespace qg::test
