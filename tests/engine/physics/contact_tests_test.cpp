#include "engine/core/random.h"
#include "engine/physics/contact_tests.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>

namespace qg::test
{
namespace
{

TEST(ContactTests, SegmentBoxDistanceIsExact)
{
    const Vec3 half(1.0f, 2.0f, 0.5f);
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
        EXPECT_NEAR(std::sqrt(SegmentBoxDistanceSquared(c.b, c.a, half)), d, 1e-5f) << c.what << ", reversed";
    }
}

std::unique_ptr<btCollisionObject> body(btCollisionShape& shape, const btVector3& at,
                                        const btQuaternion& turn)
{
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(&shape);
    o->setWorldTransform(btTransform(turn, at));
    return o;
}

struct Touch : btCollisionWorld::ContactResultCallback
{
    float tolerance;
    bool touching = false;
    explicit Touch(float tolerance) : tolerance(tolerance) {}
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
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
    int touching = 0, apart = 0, skipped = 0;
    for (int i = 0; i < 600; ++i)
    {
        btCapsuleShape capsule(rng.Range(0.2f, 0.8f), rng.Range(0.0f, 2.0f));
        btBoxShape box(btVector3(rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f), rng.Range(0.05f, 2.0f)));
        box.setMargin(rng.Range(0.0005f, 0.01f));
        btSphereShape sphere(rng.Range(0.1f, 1.5f));
        btCollisionShape& other = i % 3 == 0 ? static_cast<btCollisionShape&>(sphere) : box;
        btQuaternion upright(0, 0, 0, 1);
        btQuaternion turned(btVector3(rng.Range(-1.0f, 1.0f), 1.0f, rng.Range(-1.0f, 1.0f)).normalized(),
                            rng.Range(0.0f, 3.0f));
        auto a = body(capsule, btVector3(0, 0, 0), i % 2 ? turned : upright);
        float spread = 2.5f;
        auto b = body(
            other,
            btVector3(rng.Range(-spread, spread), rng.Range(-spread, spread), rng.Range(-spread, spread)),
            i % 4 < 2 ? turned : upright);
        std::optional<bool> exact = ClosedFormTouch(*a, *b, tolerance);
        ASSERT_TRUE(exact.has_value()) << i;
        EXPECT_EQ(ClosedFormTouch(*b, *a, tolerance), exact) << "either order, case " << i;
        Touch reference(tolerance);
        world.contactPairTest(a.get(), b.get(), reference);
        // Near the surface the iterative answer may differ by its own error.
        Touch loose(tolerance + 2e-3f);
        world.contactPairTest(a.get(), b.get(), loose);
        if (reference.touching != loose.touching)
        {
            ++skipped;
            continue;
        }
        EXPECT_EQ(*exact, reference.touching) << "case " << i;
        (*exact ? touching : apart)++;
    }
    EXPECT_GT(touching, 50);
    EXPECT_GT(apart, 50);
    EXPECT_LT(skipped, 30);

    btBoxShape boxA(btVector3(1, 1, 1)), boxB(btVector3(1, 1, 1));
    auto a = body(boxA, btVector3(0, 0, 0), btQuaternion(0, 0, 0, 1));
    auto b = body(boxB, btVector3(1, 0, 0), btQuaternion(0, 0, 0, 1));
    EXPECT_FALSE(ClosedFormTouch(*a, *b, tolerance).has_value()) << "two boxes go to the algorithms";
}

} // namespace
} // namespace qg::test
