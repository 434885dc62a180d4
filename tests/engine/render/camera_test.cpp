/*
 * Checks the camera's mappings between world, screen and viewport against worked numbers and
 * against each other, and the lookup of the main camera. The screen is 1280 by 720 pixels with y
 * growing upwards, and a screen point's z is its distance in front of the camera.
 */
#include "render_fixture.h"

#include "engine/core/ray.h"

namespace qg::test
{
namespace
{

using CameraTest = RenderFixture;

TEST_F(CameraTest, SeenFromBehindLookingAlongZPlusXIsOnTheRight)
{
    Camera* cam = AddCamera({0, 0, -10}, {0, 0, 0});
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 640.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-2f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 640.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 360.0f);
}

TEST_F(CameraTest, TheGameplayViewFromAboveKeepsXRightAndZUp)
{
    // 45 degrees down over the ground, as the in-level camera looks.
    Camera* cam = AddCamera({0, 20, -20}, {0, 0, 0});
    Vec3 origin = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_GT(cam->WorldToScreenPoint({3, 0, 0}).x, origin.x);
    // Looking down at 45 degrees, ground farther along +z appears higher on the screen.
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 3}).y, origin.y);
}

TEST_F(CameraTest, ARayThroughAScreenPointHitsTheGroundWhereThePointIsShown)
{
    for (bool ortho : {false, true})
    {
        Camera* cam = AddCamera({4, 15, -12}, {4, 0, 2});
        cam->orthographic = ortho;
        cam->orthographicSize = 12.0f;
        for (Vec3 ground : {Vec3(4, 0, 2), Vec3(-3, 0, 7), Vec3(10, 0, -1)})
        {
            Vec3 screen = cam->WorldToScreenPoint(ground);
            Ray ray = cam->ScreenPointToRay(Vec2(screen));
            auto hit = Plane(Vec3(0, 1, 0), Vec3(0.0f)).Raycast(ray);
            ASSERT_TRUE(hit) << ortho;
            Vec3 p = ray.GetPoint(*hit);
            EXPECT_NEAR(p.x, ground.x, 1e-2f) << ortho;
            EXPECT_NEAR(p.z, ground.z, 1e-2f) << ortho;
            // The ray used only x and y; this way back also needs the depth that
            // WorldToScreenPoint left in z.
            Vec3 back = cam->ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::length(back - ground), 0.0f, 2e-2f) << ortho;
        }
        // Removes the perspective camera before the orthographic one is added.
        world.DestroyImmediate(cam->GetGameObject());
    }
}

TEST_F(CameraTest, ViewportPointsSpanTheCamerasRect)
{
    Camera* cam = AddCamera({0, 0, -10}, {0, 0, 0});
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f}; // right half of the screen
    Vec3 v = cam->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    // The rect starts at pixel 640 and is 640 wide, so its middle is 640 + 0.5 * 640 = 960 and its
    // right edge 1280.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).x, 960.0f, 1e-2f);
    EXPECT_NEAR(cam->ViewportToScreenPoint({1, 1, 0}).x, 1280.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsTheCameraTaggedMainCamera)
{
    AddCamera({0, 0, 0}, {0, 0, 1}, "Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* main = AddCamera({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Camera::Main(), main);
    // The tag stays, but a disabled camera is not found by it.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
} // namespace qg::test
