/*
 * Runs four camera components in a real world, frame by frame, and checks where they put
 * themselves or their holder. The orbiting and drifting cameras move their own object, while the
 * two followers are attached to a child and move its parent, so those tests read the parent's
 * position. The tests that need a hero get one through hero(), which also steps a frame, so a test
 * decides by the moment of that call whether a camera finds a target.
 */
#include "units/unit_fixture.h"

#include "core/helpers/general_helper.h"
#include "units/camera/camera_mover.h"
#include "units/camera/circle_camera.h"
#include "units/camera/movable_cam.h"
#include "units/camera/third_person_cam.h"
#include "units/movement/control_manager.h"

#include <glm/geometric.hpp>

namespace qg::test
{
namespace
{

class SpareCameras : public UnitTest
{
protected:
    // Spawns the hero on the first call and returns the same object afterwards. TakeHero and the
    // frame come before the return, so that callers see a registered hero that has been through an
    // update.
    GameObject& hero()
    {
        if (!heroObject)
        {
            heroObject = Spawn(Template("Hero", {.moving = true, .hero = true}), Vec3(6.0f, 0.0f, 6.0f));
            units->TakeHero(*heroObject);
            Frame();
        }
        return *heroObject;
    }
    GameObject* heroObject = nullptr;
};

TEST_F(SpareCameras, TheOrbitCirclesTheHeroOnceEveryTwoSeconds)
{
    // Asking for the hero before the camera exists gives the orbit a centre from its first frame.
    const Vec3 center = hero().GetTransform().Position();
    GameObject* camera = world->CreateObject("Orbit");
    camera->AddComponent<CircleCamera>();
    // A frame lasts 1/30 s here, so 30 frames are one second, or half of the two-second turn.
    Frames(30);
    const Vec3 half = camera->GetTransform().Position();
    Frames(30);
    const Vec3 full = camera->GetTransform().Position();
    for (const Vec3& p : {half, full})
    {
        // The circle is measured on the ground plane only: radius 4 around the hero, with the
        // height of 2 checked apart. Two opposite points are then 2 * 4 = 8 apart.
        EXPECT_NEAR(glm::length(Vec2(p.x - center.x, p.z - center.z)), 4.0f, 1e-3f);
        EXPECT_NEAR(p.y - center.y, 2.0f, 1e-4f);
    }
    // Half a turn puts it on the far side; a whole turn back where it began.
    EXPECT_NEAR(glm::length(half - full), 8.0f, 1e-2f);
    // It looks at the hero, raised by half a unit.
    const Vec3 towards = glm::normalize(center + Vec3(0, 0.5f, 0) - full);
    EXPECT_NEAR(glm::dot(camera->GetTransform().Forward(), towards), 1.0f, 1e-4f);
}

TEST_F(SpareCameras, ADriftWithXAndZOffMovesOnlyUpAndDown)
{
    GameObject* camera = world->CreateObject("Drift");
    camera->GetTransform().SetPosition(Vec3(1.0f, 2.0f, 3.0f));
    auto* mover = camera->AddComponent<CameraMover>();
    mover->type = CameraMover::MovementType::Camera;
    mover->x = false;
    mover->z = false;
    // Both extremes begin at the starting height of 2, so the measured span includes the point the
    // drift set out from.
    float lowest = 2.0f, highest = 2.0f;
    for (int i = 0; i < 300; ++i)
    {
        Frame();
        const Vec3 p = camera->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    // The lower bound proves that the camera moves at all. The upper one allows a swing of one
    // offset to either side, with a little room for rounding.
    EXPECT_GT(highest - lowest, 0.05f);
    EXPECT_LE(highest - lowest, 2.0f * mover->offset + 1e-4f);
}

TEST_F(SpareCameras, AThirdPersonFollowerWithoutAHeroDoesNothing)
{
    // The holder gets a position away from the origin, so that a follower resetting its parent
    // would be noticed as well as one that moves it.
    GameObject* parent = world->CreateObject("Holder");
    parent->GetTransform().SetPosition(Vec3(3.0f, 4.0f, 5.0f));
    GameObject* camera = world->CreateObject("Camera", &parent->GetTransform());
    auto* follower = camera->AddComponent<ThirdPersonCam>();
    Frames(10);
    EXPECT_EQ(follower->Target(), nullptr);
    EXPECT_EQ(parent->GetTransform().Position(), Vec3(3.0f, 4.0f, 5.0f));
}

TEST_F(SpareCameras, AThirdPersonFollowerStandsBehindTheHeroAndTurnsTheStick)
{
    GameObject& body = hero();
    ControlManager* controls = world->CreateObject("Controls")->AddComponent<ControlManager>();
    GameObject* parent = world->CreateObject("Holder");
    GameObject* camera = world->CreateObject("Camera", &parent->GetTransform());
    auto* follower = camera->AddComponent<ThirdPersonCam>();
    // The first frame both finds the hero and puts the holder in place at once. At 5 units per
    // second a frame covers only about 0.17, far too little to reach the hero at (6, 0, 6) from
    // the origin.
    Frame();
    ASSERT_NE(follower->Target(), nullptr);
    // Five behind the way the hero looks, one up.
    const Vec3 look = body.GetComponent<MovingObject>()->LookDirection();
    const Vec3 expected = body.GetTransform().Position() + Vec3(0.0f, 1.0f, 0.0f) - look * 5.0f;
    EXPECT_NEAR(glm::length(parent->GetTransform().Position() - expected), 0.0f, 1e-3f);
    // Moved away, it closes in at no more than its speed.
    body.GetTransform().SetPosition(body.GetTransform().Position() + Vec3(3.0f, 0.0f, 0.0f));
    const Vec3 before = parent->GetTransform().Position();
    Frame();
    // The hero jumped 3 units, but one frame may close only 5 / 30, about 0.17. A follower that
    // snapped to its target again would fail here.
    EXPECT_LE(glm::length(parent->GetTransform().Position() - before), 5.0f / 30.0f + 1e-4f);
    const float yaw = parent->GetTransform().EulerAnglesWorld().y;
    // The control manager receives the holder's yaw as a direction vector, which turns stick input
    // to match the camera's view.
    EXPECT_NEAR(glm::length(controls->camRotationOffset - GeneralHelper::Deg2Vec(yaw)), 0.0f, 1e-4f);
}

TEST_F(SpareCameras, TheTopDownFollowerWarnsWithoutAHeroAndStandsAtItsOffset)
{
    // The capture has to exist before StartUnit, which is where the warning is written.
    LogCapture log;
    GameObject* parent = world->CreateObject("Holder");
    GameObject* camera = world->CreateObject("Camera", &parent->GetTransform());
    auto* follower = camera->AddComponent<MovableCam>();
    follower->StartUnit();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Found no target for Cam!"));
    Frame();
    // With no target the offset is used as a world position, as if the hero stood at the origin.
    EXPECT_EQ(parent->GetTransform().Position(), follower->offset);

    GameObject& body = hero();
    // StartUnit looks for the target, so it is called again now that there is a hero.
    follower->StartUnit();
    Frame();
    EXPECT_NEAR(
        glm::length(parent->GetTransform().Position() - (body.GetTransform().Position() + follower->offset)),
        0.0f, 1e-3f);
    // The distance is taken to the place the camera should stand, not to the hero, so it is zero
    // once the offset is reached.
    EXPECT_NEAR(follower->DistanceToTarget(), 0.0f, 1e-3f);
}

} // namespace
} // namespace qg::test
