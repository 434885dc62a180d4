/*
 * Moves character controllers through small scenes of boxes and checks where they stop, what they
 * report and what they pass through. The last test compares sweeps made within a
 * PhysicsWorld::SweepArea with the same sweeps made after it. Scenes come from the fixture's Box
 * and Controller helpers; Move leaves its result in the Transform, where the tests read it. An
 * expected stop is the obstacle's face less the controller's radius. In the sweep test the scope
 * of an area matters: it has to live while its sweeps run and be gone before they are repeated.
 */
#include "engine/core/random.h"
#include "physics_fixture.h"

#include <btBulletCollisionCommon.h>

namespace qg::test
{

namespace
{
// Keeps the hits of a controller in the order they are reported, name and normal of one hit at the
// same index. Tests add it to the controller's own object before the move, so no hit is missed.
class HitRecorder : public Component
{
public:
    void OnControllerHit(const ControllerHit& hit) override
    {
        names.push_back(hit.Object()->Name());
        normals.push_back(hit.normal);
    }
    std::vector<std::string> names;
    std::vector<Vec3> normals;
};
} // namespace

using ControllerTest = PhysicsTest;

TEST_F(ControllerTest, StopsAgainstABoxAndReportsTheHitOnce)
{
    Box("Crate", {3, 1, 0}, {1, 2, 1});
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    auto* recorder = cc->GetGameObject()->AddComponent<HitRecorder>();

    unsigned flags = cc->Move({5, 0, 0});

    // Box face at x = 2.5, capsule radius 0.5.
    EXPECT_NEAR(cc->GetTransform()->Position().x, 2.0f, 0.02f);
    // Resting up to 0.02 short of the contact is accepted, resting past it is not.
    EXPECT_LE(cc->GetTransform()->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(cc->GetTransform()->Position().y, 1.0f);
    // The whole value is compared, so a further bit beside the side one would fail.
    EXPECT_EQ(flags, unsigned(CollisionSides));
    // Checked with ASSERT because the next line reads normals[0], which exists only if a hit was
    // recorded.
    ASSERT_EQ(recorder->names, std::vector<std::string>{"Crate"});
    EXPECT_NEAR(recorder->normals[0].x, -1.0f, 1e-3f);

    // Pressing on does not push it through.
    cc->Move({1, 0, 0});
    EXPECT_LE(cc->GetTransform()->Position().x, 2.0f);
}

// The plank's box is met first, the post itself first: the post stops it.
TEST_F(ControllerTest, StopsAtTheNearestObstacleWhereverTheBoxesBegin)
{
    // Turned by 45 degrees, the plank reaches about 7.1 * 0.707 = 5.0 to either side along x, so
    // its bounding box begins near x = 2. On the line z = 0 the plank itself lies near x = 6.9,
    // behind the post's face at 4.5. The controller therefore stops at 4.5 - 0.5 = 4.
    BoxCollider* plank = Box("Plank", {7, 1, 0}, {0.2f, 2, 14});
    plank->GetTransform()->SetRotation(YawRotation(45.0f));
    Box("Post", {5, 1, 0}, {1, 2, 1});
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    auto* recorder = cc->GetGameObject()->AddComponent<HitRecorder>();

    cc->Move({10, 0, 0});

    EXPECT_NEAR(cc->GetTransform()->Position().x, 4.0f, 0.02f);
    EXPECT_EQ(recorder->names, std::vector<std::string>{"Post"});
}

TEST_F(ControllerTest, SlidesAlongAWallItMeetsAtAnAngle)
{
    Box("Wall", {2, 1, 0}, {1, 2, 40});
    CharacterController* cc = Controller("Hero", {0, 1, 0});

    // The wall's face is at x = 1.5, so the centre can reach x = 1. That happens a third of the
    // way along, at z = 1; the other 2 units of z must come from sliding.
    cc->Move({3, 0, 3});

    Vec3 p = cc->GetTransform()->Position();
    EXPECT_NEAR(p.x, 1.0f, 0.02f); // stopped at the wall
    EXPECT_NEAR(p.z, 3.0f, 0.05f); // kept the way along it
    EXPECT_TRUE(cc->LastCollisionFlags() & CollisionSides);
}

TEST_F(ControllerTest, MovesFreelyWithoutObstaclesAndFollowsTeleports)
{
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    EXPECT_EQ(cc->Move({1, 0, 2}), unsigned(CollisionNone));
    EXPECT_EQ(cc->GetTransform()->Position(), Vec3(1, 1, 2));

    // Moved by the game to the far side of a box, it starts from there.
    Box("Crate", {5, 1, 2}, {1, 2, 1});
    // The crate spans x from 4.5 to 5.5. From 8 towards 3 the controller stops at 5.5 + 0.5 = 6; a
    // move begun from the old place at x = 1 would never get there.
    cc->GetTransform()->SetPosition({8, 1, 2});
    cc->Move({-5, 0, 0});
    EXPECT_NEAR(cc->GetTransform()->Position().x, 6.0f, 0.02f);
}

TEST_F(ControllerTest, IgnoredPairsAndIgnoredLayersLetItPass)
{
    BoxCollider* crate = Box("Crate", {3, 1, 0}, {1, 2, 1});
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    Physics::IgnoreCollision(*cc, *crate);
    cc->Move({5, 0, 0});
    EXPECT_FLOAT_EQ(cc->GetTransform()->Position().x, 5.0f);

    // Passing false lifts the exemption. On the way back from x = 5 the crate's other face at 3.5
    // stops the controller at 4.
    Physics::IgnoreCollision(*cc, *crate, false);
    cc->Move({-5, 0, 0});
    EXPECT_NEAR(cc->GetTransform()->Position().x, 4.0f, 0.02f);

    crate->GetGameObject()->SetLayer(Layers::NameToLayer("Doodads"));
    // Layer 0 is the one the controller has without SetLayer. The rule is global, not part of the
    // world, and holds until the fixture resets it.
    Physics::IgnoreLayerCollision(0, Layers::NameToLayer("Doodads"));
    float before = cc->GetTransform()->Position().x;
    cc->Move({-5, 0, 0});
    EXPECT_FLOAT_EQ(cc->GetTransform()->Position().x, before - 5.0f);
}

TEST_F(ControllerTest, ControllersBlockEachOtherButNotTriggersOrSwitchedOffColliders)
{
    Controller("Other", {3, 1, 0});
    // Both the trigger and the switched-off box lie before the other controller and would stop the
    // move near x = 0.5 and 0.4 if they counted. The expected 2 is 3 less both radii.
    Box("Zone", {1.5f, 1, 0}, {1, 2, 1}, true);
    BoxCollider* off = Box("Off", {1, 1, 0}, {0.2f, 2, 1});
    off->SetEnabled(false);
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    cc->Move({5, 0, 0});
    EXPECT_NEAR(cc->GetTransform()->Position().x, 2.0f, 0.02f);
}

TEST_F(ControllerTest, ASwitchedOffControllerDoesNotMove)
{
    CharacterController* cc = Controller("Hero", {0, 1, 0});
    cc->SetEnabled(false);
    cc->Move({1, 0, 0});
    EXPECT_EQ(cc->GetTransform()->Position(), Vec3(0, 1, 0));
}

// The slides of a move test the leaves found near its start once: every
// sweep answers exactly as when it walks the trees itself, among resting
// and moving boxes and capsules, turned or not, switched off and on,
// resized, running far or too long for the grid's cells.
TEST_F(ControllerTest, SweepsWithinAnAreaAnswerAsTheTreeWalkDoes)
{
    Random rng(41);
    std::vector<Transform*> movers;
    std::vector<BoxCollider*> changing;
    Box("Wall", {6, 0, 3}, {30, 2, 0.4f});
    Box("Far", {900, 0, -700}, {1, 2, 1});
    // The index picks the mix: odd things are capsules and even ones boxes, multiples of 4 are
    // turned, the 12 multiples of 10 change later and the 40 multiples of 3 move. Thing 0 is in
    // both lists.
    for (int i = 0; i < 120; ++i)
    {
        GameObject* o = world->CreateObject("Thing");
        o->GetTransform().SetPosition(
            {rng.Range(0.0f, 12.0f), rng.Range(-0.5f, 0.5f), rng.Range(0.0f, 12.0f)});
        if (i % 4 == 0)
            o->GetTransform().SetRotation(YawRotation(rng.Range(0.0f, 360.0f)));
        if (i % 2)
            o->AddComponent<CapsuleCollider>()->SetRadius(rng.Range(0.2f, 0.5f));
        else
        {
            auto* box = o->AddComponent<BoxCollider>();
            box->SetSize({rng.Range(0.1f, 2.0f), 2.0f, rng.Range(0.1f, 2.0f)});
            if (i % 5 == 0)
                changing.push_back(box);
        }
        if (i % 3 == 0)
            movers.push_back(&o->GetTransform());
    }
    CharacterController* cc = Controller("Hero", {6, 0, 6}, 0.3f);
    PhysicsWorld& physics = *PhysicsWorld::Of(cc->GetGameObject());
    // Bullet's capsule height leaves out the round ends: 1.4 + 2 * 0.3 gives a full height of 2.
    btCapsuleShape shape(0.3f, 1.4f);
    int hits = 0;
    for (int frame = 0; frame < 40; ++frame)
    {
        // Some keep moving: their boxes stay in the moving tree, grown.
        for (Transform* m : movers)
            m->SetPosition(m->Position() + Vec3(rng.Range(-0.2f, 0.2f), 0.0f, rng.Range(-0.2f, 0.2f)));
        // One runs off and comes back; boxes grow, shrink, go and return.
        movers.front()->SetPosition(frame % 10 == 5 ? Vec3(400, 0, 400) : Vec3(6, 0, 7));
        for (BoxCollider* box : changing)
        {
            if (rng.Range(0.0f, 1.0f) < 0.2f)
                box->SetSize({rng.Range(0.1f, 3.0f), 2.0f, rng.Range(0.1f, 3.0f)});
            if (rng.Range(0.0f, 1.0f) < 0.1f)
                box->SetEnabled(!box->Enabled());
        }
        Frames(1);
        // Sweep does not sync by itself, so this frame's changes are brought in first. Nothing
        // changes between the casts below and their repeats, which is why their answers can be
        // compared without a tolerance.
        physics.SyncTransforms();
        for (int s = 0; s < 10; ++s)
        {
            Vec3 start(rng.Range(0.0f, 12.0f), rng.Range(-0.3f, 0.3f), rng.Range(0.0f, 12.0f));
            float reach = rng.Range(0.05f, 1.0f);
            struct Cast
            {
                Vec3 from, to;
                bool found;
                SweepHit hit;
            };
            std::vector<Cast> casts;
            {
                // The braces end the area before the casts are repeated; the repeats would
                // otherwise be answered from it too.
                PhysicsWorld::SweepArea area(physics, shape, start, reach);
                for (int slide = 0; slide < 4; ++slide)
                {
                    // Sweeps within reach of the start, as a move's slides are.
                    Cast c;
                    // With factors up to 0.7 on two axes an offset is at most 0.99 of the reach;
                    // the 0.1 of height added to the end keeps it below 1.
                    c.from = start + Vec3(rng.Range(-0.7f, 0.7f), 0.0f, rng.Range(-0.7f, 0.7f)) * reach;
                    c.to =
                        start +
                        Vec3(rng.Range(-0.7f, 0.7f), rng.Range(-0.1f, 0.1f), rng.Range(-0.7f, 0.7f)) * reach;
                    // A sweep the area does not cover would tell nothing about the area.
                    ASSERT_TRUE(area.Covers(shape, c.from, c.to));
                    c.found = physics.Sweep(*cc, shape, c.from, c.to, c.hit);
                    casts.push_back(c);
                }
            }
            for (const Cast& c : casts)
            {
                SweepHit walked;
                ASSERT_EQ(physics.Sweep(*cc, shape, c.from, c.to, walked), c.found);
                if (!c.found)
                    continue;
                ++hits;
                EXPECT_EQ(c.hit.collider, walked.collider);
                EXPECT_EQ(c.hit.fraction, walked.fraction);
                EXPECT_EQ(c.hit.normal, walked.normal);
                EXPECT_EQ(c.hit.point, walked.point);
            }
        }
    }
    // Out of 1600 sweeps enough must hit, or the comparisons above would have had little to
    // compare.
    EXPECT_GT(hits, 100);

    // Of boxes in one place the walk picks one by the trees' order: so does a
    // move's area.
    for (int i = 0; i < 5; ++i)
        Box("Twin", {16, 0, 16}, {1, 2, 1});
    // The sixth twin comes after these steps, so the tie is between boxes that have been stepped
    // and one that has not.
    Frames(3); // some come to rest
    Box("Twin", {16, 0, 16}, {1, 2, 1});
    physics.SyncTransforms();
    for (const Vec3& start : {Vec3(14.5f, 0, 16), Vec3(17.5f, 0, 16), Vec3(16, 0, 14.5f), Vec3(15, 0, 15)})
    {
        // One unit towards the twins is enough from every start: from x = 14.5 the capsule touches
        // the face at 15.5 after 0.7.
        Vec3 end = start + glm::normalize(Vec3(16, 0, 16) - start);
        SweepHit inArea, walked;
        {
            PhysicsWorld::SweepArea area(physics, shape, start, 1.0f);
            ASSERT_TRUE(physics.Sweep(*cc, shape, start, end, inArea));
        }
        ASSERT_TRUE(physics.Sweep(*cc, shape, start, end, walked));
        EXPECT_EQ(inArea.collider, walked.collider);
        EXPECT_EQ(inArea.fraction, walked.fraction);
    }

    PhysicsWorld::SweepArea outer(physics, shape, {6, 0, 6}, 1.0f);
    EXPECT_FALSE(outer.Covers(shape, {6, 0, 6}, {7.5f, 0, 6})) << "beyond its reach";
    // Same measures, different object: an area belongs to the shape it was made with.
    btCapsuleShape other(0.3f, 1.4f);
    EXPECT_FALSE(outer.Covers(other, {6, 0, 6}, {6.5f, 0, 6})) << "another shape";
    {
        // The inner area has already ended when the outer one is asked, and its end does not give
        // the outer one its leaves back.
        PhysicsWorld::SweepArea inner(physics, shape, {1, 0, 1}, 1.0f);
    }
    EXPECT_FALSE(outer.Covers(shape, {6, 0, 6}, {6.5f, 0, 6})) << "an inner area replaced its leaves";
}

} // namespace qg::test
