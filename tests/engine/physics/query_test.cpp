/*
 * Asks the physics queries about small scenes with known distances: rays and lines, sphere and box
 * overlaps, direct sweeps, and the bounds of colliders. Most tests place objects, cast at once and
 * compare the answer with numbers that follow from positions and half sizes. Many change a
 * collider between two casts without stepping the world, because a cast has to bring moved
 * colliders up to date by itself. A direct sweep does not, so its test calls SyncTransforms in
 * between.
 */
#include "physics_fixture.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

#include "engine/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>
#include <cmath>
#include <functional>

namespace qg::test
{

using QueryTest = PhysicsTest;

TEST_F(QueryTest, RayFindsTheFirstColliderAndItsObject)
{
    Box("Near", {5, 0, 0}, {1, 1, 1});
    Box("Far", {10, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The limit of 4 ends before the near face at 4.5. The next ray points away from both boxes,
    // and the last has no direction at all, which counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 4.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
}

// A tilted plank's box begins long before the plank itself: the post behind
// its box's start, in front of the plank, is still the one hit.
TEST_F(QueryTest, RayHitsTheNearestColliderWhereverTheBoxesBegin)
{
    // The half extent along x after the turn is about 5, so the plank's bounding box begins near x
    // = 2, well before the post's face at 4.5. A search that stopped at the first box it entered
    // would answer the plank.
    BoxCollider* plank = Box("Plank", {7, 0, 0}, {0.2f, 1, 14});
    plank->GetTransform()->SetRotation(YawRotation(45.0f));
    Box("Post", {5, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Post");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The post ends at z = 0.5, so this ray passes it. It also shows that the plank can be hit at
    // all.
    ASSERT_TRUE(Physics::Raycast({0, 0, 1.5f}, {1, 0, 0}, hit)); // beside the post
    EXPECT_EQ(hit.Object()->Name(), "Plank");
}

// Every ray through a cluttered field answers the collider that a ray
// through it alone hits soonest, at the very same distance.
TEST_F(QueryTest, RaysThroughClutterAnswerTheNearestOfTheSingleHits)
{
    // A fixed seed gives the same field and the same rays on every run.
    Random rng(21);
    std::vector<Collider*> colliders;
    for (int i = 0; i < 24; ++i)
    {
        GameObject* o = world->CreateObject("Thing" + std::to_string(i));
        o->GetTransform().SetPosition(
            {rng.Range(0.0f, 20.0f), rng.Range(-1.0f, 1.0f), rng.Range(0.0f, 20.0f)});
        o->GetTransform().SetRotation(YawRotation(rng.Range(0.0f, 360.0f)) *
                                      glm::angleAxis(rng.Range(-0.5f, 0.5f), Vec3(1, 0, 0)));
        // The 24 things take layers 4 to 27, which all fit in the 32 bits of a mask.
        o->SetLayer(4 + i); // one layer each, so a mask picks it alone
        if (i % 3 == 0)
        {
            auto* capsule = o->AddComponent<CapsuleCollider>();
            capsule->SetRadius(rng.Range(0.3f, 1.5f));
            capsule->SetHeight(rng.Range(3.0f, 8.0f));
            colliders.push_back(capsule);
        }
        else
        {
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize({rng.Range(0.2f, 6.0f), rng.Range(0.5f, 3.0f), rng.Range(0.2f, 6.0f)});
            colliders.push_back(box);
        }
    }
    for (int r = 0; r < 60; ++r)
    {
        Vec3 from(rng.Range(-5.0f, 25.0f), rng.Range(-0.5f, 0.5f), rng.Range(-5.0f, 25.0f));
        Vec3 to(rng.Range(-5.0f, 25.0f), rng.Range(-0.5f, 0.5f), rng.Range(-5.0f, 25.0f));
        SCOPED_TRACE("ray " + std::to_string(r));
        RaycastHit nearest;
        bool any = false;
        // Works out the expected answer the slow way: one cast per collider with only its layer in
        // the mask, keeping the shortest distance. A collider that hides behind another in the
        // full cast is still seen here.
        for (Collider* c : colliders)
        {
            RaycastHit single;
            uint32_t alone = 1u << c->GetGameObject()->Layer();
            if (Physics::Linecast(from, to, single, alone) && (!any || single.distance < nearest.distance))
            {
                nearest = single;
                any = true;
            }
        }
        RaycastHit hit;
        // Whether anything is hit is settled first, as the fields of a miss are not worth
        // comparing.
        ASSERT_EQ(Physics::Linecast(from, to, hit), any);
        if (!any)
            continue;
        EXPECT_EQ(hit.collider, nearest.collider);
        // Exact on purpose: the other colliders may decide which one is nearest, but must not
        // change the numbers of its hit.
        EXPECT_EQ(hit.distance, nearest.distance);
        EXPECT_EQ(hit.normal, nearest.normal);
    }
}

TEST_F(QueryTest, ARayStartingInsideAColliderIgnoresIt)
{
    // The box spans -2 to 2 and the capsule sits at the same centre, so the first ray starts
    // inside both and has to leave them without a hit before it reaches the target.
    Box("Around", {0, 0, 0}, {4, 4, 4});
    Box("Target", {10, 0, 0}, {1, 1, 1});
    GameObject* unit = world->CreateObject("Unit");
    unit->GetTransform().SetPosition({0, 0, 0});
    unit->AddComponent<CapsuleCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Target");
    // Started outside, the same collider is hit.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Around");
}

TEST_F(QueryTest, MaskExcludesLayersAndTriggersAreNeverHit)
{
    int doodads = Layers::NameToLayer("Doodads");
    int enemys = Layers::NameToLayer("Enemys");
    // A negative index would make the shift by enemys below undefined, so the test ends here if a
    // name is unknown.
    ASSERT_GE(doodads, 0);
    ASSERT_GE(enemys, 0);
    // The five boxes stand in a row at x = 2, 4, 6, 8 and 10, so each mask shows its effect by how
    // far the line gets.
    Box("Zone", {2, 0, 0}, {1, 1, 1}, true);
    Box("Bush", {4, 0, 0}, {1, 1, 1})->GetGameObject()->SetLayer(doodads);
    Box("Ignored", {6, 0, 0}, {1, 1, 1})->GetGameObject()->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    Box("Bandit", {8, 0, 0}, {1, 1, 1})->GetGameObject()->SetLayer(enemys);
    Box("Rock", {10, 0, 0}, {1, 1, 1});

    uint32_t notScenery = ~Layers::GetMask({"Doodads", "Ignore Raycast"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {20, 0, 0}, hit, notScenery));
    EXPECT_EQ(hit.Object()->Name(), "Bandit");
    // Clearing one more bit takes the bandit out as well and lets the line run on to the rock.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {20, 0, 0}, hit, notScenery & ~(1u << enemys)));
    EXPECT_EQ(hit.Object()->Name(), "Rock");
    // Without a mask the line still passes the zone at x = 2, because it is a trigger, and stops
    // at the bush.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {20, 0, 0}, hit));
    EXPECT_EQ(hit.Object()->Name(), "Bush");
    // The line ends at 7.4, just before the bandit's face at 7.5, and the mask removes what lies
    // earlier.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {7.4f, 0, 0}, notScenery));
}

TEST_F(QueryTest, CastsSeeObjectsMovedThisFrameAndForgetSwitchedOffOnes)
{
    BoxCollider* box = Box("Box", {5, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    // No step follows the move, so the cast itself has to notice it: the old place must be empty
    // and the new one filled.
    box->GetTransform()->SetPosition({0, 0, 5});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);

    // Four times as long, the box reaches 2 to either side of z = 5.
    box->GetTransform()->SetLocalScale({1, 1, 4}); // now reaches z = 3
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);

    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Switched on again first, so that the last miss can only come from the destroyed object.
    box->SetEnabled(true);
    world->DestroyImmediate(box->GetGameObject());
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

// A sweep takes the colliders where they were last synced: SyncTransforms
// brings them up to date without a cast.
TEST_F(QueryTest, SyncTransformsMovesMovedCollidersWithoutACast)
{
    BoxCollider* box = Box("Box", {3, 1, 0}, {1, 2, 1});
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    Frames(1);
    PhysicsWorld& physics = *PhysicsWorld::Of(cc->GetGameObject());
    // The straight part of 1 plus two round ends of 0.5 gives the 2 units of the controller's
    // height.
    btCapsuleShape shape(0.5f, 1.0f);
    SweepHit hit;
    box->GetTransform()->SetPosition({0, 1, 3});
    // No ray may be cast before this line, since a cast would sync the box and hide the difference
    // tested here.
    EXPECT_TRUE(physics.Sweep(*cc, shape, {0, 1, 0}, {5, 1, 0}, hit)) << "still where it was";

    Physics::SyncTransforms();

    EXPECT_FALSE(physics.Sweep(*cc, shape, {0, 1, 0}, {5, 1, 0}, hit));
    // The box is now found along z, so the miss before it means moved, not lost.
    EXPECT_TRUE(physics.Sweep(*cc, shape, {0, 1, 0}, {0, 1, 5}, hit));
}

// The same ray asked again with nothing moved still sees a collider that
// changed its layer or became a trigger in between.
TEST_F(QueryTest, ARayAskedAgainSeesLayerAndTriggerChanges)
{
    BoxCollider* near = Box("Near", {5, 0, 0}, {1, 1, 1});
    Box("Far", {10, 0, 0}, {1, 1, 1});
    const uint32_t notScenery = ~Layers::GetMask({"Doodads"});
    // Sends the same ray each time and gives the name of what it meets, or "none". Nothing moves
    // between the calls, so an answer remembered from the last one would show up as a wrong name.
    auto first = [&]
    {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 20.0f, notScenery) ? hit.Object()->Name()
                                                                              : std::string("none");
    };
    EXPECT_EQ(first(), "Near");
    near->GetGameObject()->SetLayer(Layers::NameToLayer("Doodads"));
    EXPECT_EQ(first(), "Far");
    // Back on layer 0 the near box counts again, so the trigger flag alone explains the last
    // change.
    near->GetGameObject()->SetLayer(0);
    EXPECT_EQ(first(), "Near");
    near->SetTrigger(true);
    EXPECT_EQ(first(), "Far");
}

TEST_F(QueryTest, CastsSeeCollidersMovedThroughTheirParents)
{
    GameObject* grand = world->CreateObject("Grand");
    GameObject* parent = world->CreateObject("Parent", &grand->GetTransform());
    BoxCollider* box = Box("Box", {5, 0, 0}, {1, 1, 1});
    // The parents are still at the origin, so the box stays at x = 5 and its pose depends on both
    // of them from here on.
    box->GetTransform()->SetParent(&parent->GetTransform());
    GameObject* elsewhere = world->CreateObject("Elsewhere");
    elsewhere->GetTransform().SetPosition({0, 0, 10});
    Frames(1);
    RaycastHit hit;
    // Each change moves the box; the ray along +z must find it at the distance given.
    struct Case
    {
        const char* what;
        std::function<void()> change;
        float distance;
    };
    // The cases run in order and build on each other. Moving the grandparent puts the box at (0,
    // 0, 5), with its face at 4.5. Scaling z by 3 makes it 1.5 deep on either side, face at 3.5.
    // Reparenting keeps that pose. The new parent then moves by 2, from 10 to 12, and the face
    // goes to 5.5.
    const Case cases[] = {
        {"grandparent moved",
         [&] {
             grand->GetTransform().SetPosition({-5, 0, 5});
         },
         4.5f},
        {"parent scaled",
         [&] {
             parent->GetTransform().SetLocalScale({1, 1, 3});
         },
         3.5f},
        {"reparented, world pose kept", [&] { box->GetTransform()->SetParent(&elsewhere->GetTransform()); },
         3.5f},
        {"new parent moved",
         [&] {
             elsewhere->GetTransform().SetPosition({0, 0, 12});
         },
         5.5f},
    };
    for (const Case& c : cases)
    {
        c.change();
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit)) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.what;
        // A step between the cases lets each one start from a world that has taken in the change
        // before it.
        Frames(1);
    }
}

TEST_F(QueryTest, CapsuleAxisAndCentreShapeTheVolume)
{
    // Upright along z as terrain corners are: 12 long, radius 2.
    GameObject* o = world->CreateObject("Corner");
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetDirection(CapsuleCollider::Z);
    capsule->SetRadius(2.0f);
    capsule->SetHeight(12.0f);
    // The height counts the round ends: 6 to either side of z = 2 gives -4 to 8. The straight part
    // runs from -2 to 6, and the ends are half spheres of radius 2 around those two points.
    capsule->SetCenter({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 20}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.point.z, 8.0f, 1e-2f);
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-2f);
    // At z = -3 the ray is 1 below the centre of the lower half sphere, so it meets the surface at
    // the root of 2 * 2 - 1 * 1. At z = -4.5, further down, it passes below the whole capsule.
    ASSERT_TRUE(Physics::Raycast({10, 0, -3}, {-1, 0, 0}, hit)); // on the rounded end
    EXPECT_NEAR(hit.point.x, std::sqrt(3.0f), 1e-2f);
    EXPECT_FALSE(Physics::Raycast({10, 0, -4.5f}, {-1, 0, 0}, hit));
    // At z = 5.5 the point is beside the straight part, 1.9 from the axis and so inside. At 7.5 it
    // is 1.5 beyond the upper centre, about 2.4 away from it and outside, though still within the
    // bounds.
    EXPECT_TRUE(capsule->ContainsPoint({0, 1.9f, 5.5f}));
    EXPECT_FALSE(capsule->ContainsPoint({0, 1.9f, 7.5f}));
    Bounds b = capsule->WorldBounds();
    EXPECT_EQ(b.min, Vec3(-2, -2, -4));
    EXPECT_EQ(b.max, Vec3(2, 2, 8));
}

TEST_F(QueryTest, MeshCollidersAreHitFromTheFront)
{
    // A floor quad facing up.
    GameObject* o = world->CreateObject("Floor");
    auto* mesh = o->AddComponent<MeshCollider>();
    // The order of the corners decides the front: the first triangle's edges run along +z and then
    // +x, which gives a normal of +y. Reversed indices would turn the floor over and swap the two
    // results below.
    mesh->SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}, {0, 1, 2, 0, 2, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.Object(), o);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({1, -3, 1}, {0, 1, 0}, hit));

    // The capture starts before the empty mesh is set, so it catches the warning whether setting
    // it or the step raises it.
    LogCapture capture;
    GameObject* empty = world->CreateObject("Empty");
    empty->AddComponent<MeshCollider>()->SetMesh({}, {});
    Frames(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "MeshCollider on Empty has no triangles"));
}

TEST_F(QueryTest, OverlapsListTouchingCollidersInOrder)
{
    Box("A", {0, 0, 0}, {1, 1, 1});
    Box("Zone", {0, 0, 0}, {3, 3, 3}, true);
    Box("B", {1.2f, 0, 0}, {1, 1, 1});
    Box("Far", {9, 0, 0}, {1, 1, 1});
    // Names are compared as a list, so the order of the result counts as well as its contents.
    auto names = [](const std::vector<Collider*>& list)
    {
        std::vector<std::string> out;
        for (Collider* c : list)
            out.push_back(c->Name());
        return out;
    };
    // The sphere reaches from x = 0.2 to 0.8. A ends at 0.5 and B begins at 0.7, so it touches
    // both; the zone encloses it but is a trigger and stays out.
    EXPECT_EQ(names(Physics::OverlapSphere({0.5f, 0, 0}, 0.3f)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(names(Physics::OverlapSphere({-3, 0, 0}, 0.3f)), std::vector<std::string>{});
    EXPECT_EQ(names(Physics::OverlapBox({9, 0, 0}, {0.1f, 0.1f, 0.1f})), std::vector<std::string>{"Far"});
    // This mask leaves out layer 0 alone, which is where all of these boxes are.
    EXPECT_EQ(names(Physics::OverlapSphere({0.5f, 0, 0}, 0.3f, ~1u)), std::vector<std::string>{});
}

// Round bodies are met by spheres and boxes to within a millimetre, past
// their ends and beside them, upright or turned.
TEST_F(QueryTest, OverlapsMeetCapsulesToTheMillimetre)
{
    Controller("Hero", {0, 0, 0}, 0.5f, 2.0f); // from y = -1 to 1
    GameObject* log = world->CreateObject("Log");
    log->GetTransform().SetPosition({10, 0, 0});
    // The quarter turn about z lays the capsule's upright axis along x.
    log->GetTransform().SetRotation(EulerRotation({0, 0, 90})); // along x, from 9 to 11
    auto* lying = log->AddComponent<CapsuleCollider>();
    lying->SetRadius(0.5f);
    lying->SetHeight(2.0f);
    // Each pair lies around the distance of exact contact. Above the hero that is 1 + 1 = 2,
    // beside him 0.5 + 1 = 1.5, and past the log's end 11 + 1 = 12. A gap of 0.0005 still counts
    // as meeting, a gap of 0.002 does not.
    const struct
    {
        const char* what;
        bool sphere;
        Vec3 at;
        float size; // radius, or half of the box's side
        bool meets;
    } cases[] = {
        {"sphere over the top", true, {0, 2.0005f, 0}, 1.0f, true},
        {"sphere 2 mm over the top", true, {0, 2.002f, 0}, 1.0f, false},
        {"sphere beside", true, {1.4995f, 0.3f, 0}, 1.0f, true},
        {"sphere 2 mm beside", true, {1.502f, 0.3f, 0}, 1.0f, false},
        {"sphere past the log's end", true, {11.9995f, 0, 0}, 1.0f, true},
        {"sphere 2 mm past the log's end", true, {12.002f, 0, 0}, 1.0f, false},
        {"box beside", false, {1.4995f, 0, 0}, 1.0f, true},
        {"box 2 mm beside", false, {1.502f, 0, 0}, 1.0f, false},
        {"box under the log", false, {10, -1.4995f, 0}, 1.0f, true},
        {"box 2 mm under the log", false, {10, -1.502f, 0}, 1.0f, false},
    };
    for (const auto& c : cases)
    {
        std::vector<Collider*> met =
            c.sphere ? Physics::OverlapSphere(c.at, c.size) : Physics::OverlapBox(c.at, Vec3(c.size));
        // The two bodies are 10 apart, so a query can meet one of them at most, and the count is
        // enough to tell.
        EXPECT_EQ(met.size(), c.meets ? 1u : 0u) << c.what;
    }
}

TEST_F(QueryTest, TemplateBoundsIgnoreTriggers)
{
    // Built without a world, so the bounds have to come from the components alone, without a step
    // or a cast.
    GameObject prop("Prop");
    prop.AddComponent<BoxCollider>()->SetSize({2, 4, 2});
    auto* zone = prop.AddComponent<BoxCollider>();
    // Larger than the solid box on every axis: if the trigger counted, the size would be 10
    // instead of 2, 4, 2.
    zone->SetSize({10, 10, 10});
    zone->SetTrigger(true);
    auto bounds = ColliderBounds(prop);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->Size(), Vec3(2, 4, 2));
}

} // namespace qg::test
