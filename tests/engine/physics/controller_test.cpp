#include "physics_fixture.h"

namespace qg::test
{

namespace
{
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
    EXPECT_LE(cc->GetTransform()->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(cc->GetTransform()->Position().y, 1.0f);
    EXPECT_EQ(flags, unsigned(CollisionSides));
    ASSERT_EQ(recorder->names, std::vector<std::string>{"Crate"});
    EXPECT_NEAR(recorder->normals[0].x, -1.0f, 1e-3f);

    // Pressing on does not push it through.
    cc->Move({1, 0, 0});
    EXPECT_LE(cc->GetTransform()->Position().x, 2.0f);
}

// The plank's box is met first, the post itself first: the post stops it.
TEST_F(ControllerTest, StopsAtTheNearestObstacleWhereverTheBoxesBegin)
{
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

    Physics::IgnoreCollision(*cc, *crate, false);
    cc->Move({-5, 0, 0});
    EXPECT_NEAR(cc->GetTransform()->Position().x, 4.0f, 0.02f);

    crate->GetGameObject()->SetLayer(Layers::NameToLayer("Doodads"));
    Physics::IgnoreLayerCollision(0, Layers::NameToLayer("Doodads"));
    float before = cc->GetTransform()->Position().x;
    cc->Move({-5, 0, 0});
    EXPECT_FLOAT_EQ(cc->GetTransform()->Position().x, before - 5.0f);
}

TEST_F(ControllerTest, ControllersBlockEachOtherButNotTriggersOrSwitchedOffColliders)
{
    Controller("Other", {3, 1, 0});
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

} // namespace qg::test
