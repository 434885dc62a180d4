/*
 * Tests the two shakers, which share one scheme: Shake sets an intensity and a decay, and each
 * frame of running time offsets the pose and lowers the intensity until it reaches 0. The camera's
 * shaker first adjusts both values to the player's setting, while the interface shaker takes them
 * as they are.
 */
#include "units/camera_rig_fixture.h"

namespace qg::test
{
namespace
{

using Setting = Options::CameraShakeSetting;
using Strength = CameraShaker::Intensity;

class CameraShake : public CameraRig
{
protected:
    void SetUp() override
    {
        CameraRig::SetUp();
        restRotation = cameraObject->GetTransform().LocalRotation();
    }
    // Frames of 1/30 s until the shake has died out, counting those that moved the camera.
    int framesShaking()
    {
        // The limit of 100 frames ends the loop even if the intensity never reaches 0; the longest
        // case below needs about 20.
        int moving = 0;
        for (int i = 0; i < 100 && shaker->shake_intensity > 0.0f; ++i)
        {
            Vec3 before = cameraObject->GetTransform().LocalPosition();
            frames(1);
            if (cameraObject->GetTransform().LocalPosition() != before)
                ++moving;
        }
        return moving;
    }
    Quat restRotation;
};

TEST_F(CameraShake, StrengthsFollowTheSetting)
{
    struct Case
    {
        Setting setting;
        Strength strength;
        float intensity;
        float decay;
        int frames; // at 30 frames per second
    };
    // A shake lasts about intensity / decay frames: 0.1 / 0.005 = 20. The Low setting takes 60 %
    // of the intensity and adds 0.001 to the decay, so HEAVY becomes 0.06 / 0.006 = 10. A strength
    // outside the enum behaves as LOW.
    const Case cases[] = {
        {Setting::High, Strength::HEAVY, 0.1f, 0.005f, 20},
        {Setting::High, Strength::NORMAL, 0.06f, 0.006f, 10},
        {Setting::High, Strength::LOW, 0.03f, 0.007f, 5},
        {Setting::High, Strength(7), 0.03f, 0.007f, 5},
        {Setting::Low, Strength::HEAVY, 0.06f, 0.006f, 10},
        {Setting::Low, Strength::NORMAL, 0.036f, 0.007f, 6},
        {Setting::Low, Strength::LOW, 0.018f, 0.008f, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.setting) << " " << int(c.strength));
        options.SetCameraShake(c.setting);
        shaker->Shake(c.strength);
        EXPECT_NEAR(shaker->shake_intensity, c.intensity, 1e-6f);
        EXPECT_NEAR(shaker->shake_decay, c.decay, 1e-6f);
        EXPECT_NEAR(framesShaking(), c.frames, 1);
    }
    options.SetCameraShake(Setting::Low);
    // Explicit values are scaled by the setting too: 0.05 * 0.6 = 0.03 and 0.002 + 0.001 = 0.003.
    shaker->Shake(0.05f, 0.002f);
    EXPECT_NEAR(shaker->shake_intensity, 0.03f, 1e-6f);
    EXPECT_NEAR(shaker->shake_decay, 0.003f, 1e-6f);
}

TEST_F(CameraShake, OffShakesNothing)
{
    options.SetCameraShake(Setting::Off);
    // Tries both overloads, by strength and by explicit values, as each could bypass the setting.
    shaker->Shake(Strength::HEAVY);
    shaker->Shake(CameraShaker::HIGH_INTENSITY, 0.001f);
    EXPECT_EQ(shaker->shake_intensity, 0.0f);
    frames(10);
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(cameraObject->GetTransform().LocalRotation(), restRotation);
}

TEST_F(CameraShake, JittersAroundTheRestPoseWithinTheIntensity)
{
    shaker->Shake(Strength::HEAVY);
    float maxOffset = 0.0f;
    bool turned = false;
    for (int i = 0; i < 5; ++i)
    {
        frames(1);
        const Transform& t = cameraObject->GetTransform();
        maxOffset = std::max(maxOffset, glm::length(t.LocalPosition()));
        // The dot product of two unit quaternions is 1 or -1 for the same rotation, hence the
        // absolute value; anything below 1 means the camera has turned.
        turned = turned || std::abs(glm::dot(t.LocalRotation(), restRotation)) < 1.0f - 1e-7f;
        // Jittering the components changes the length of a quaternion, so it must be normalized
        // again or it would distort the view.
        EXPECT_NEAR(glm::length(t.LocalRotation()), 1.0f, 1e-5f);
    }
    EXPECT_GT(maxOffset, 0.0f);
    // 0.1 is the starting intensity of HEAVY and bounds the length of the whole offset, not each
    // axis by itself.
    EXPECT_LE(maxOffset, 0.1f);
    EXPECT_TRUE(turned);
}

TEST_F(CameraShake, ANewShakeReplacesARunningOneEvenWhenWeaker)
{
    shaker->Shake(Strength::HEAVY);
    frames(2);
    // After two frames the heavy shake is still at about 0.09, three times the new one. The newer
    // call wins; the stronger value is not kept.
    shaker->Shake(Strength::LOW);
    EXPECT_FLOAT_EQ(shaker->shake_intensity, 0.03f);
    EXPECT_NEAR(framesShaking(), 5, 1);
}

TEST_F(CameraShake, PausedTimeHoldsTheShake)
{
    shaker->Shake(Strength::NORMAL);
    Time::SetTimeScale(0.0f);
    frames(5);
    // With time stopped the shake neither fades nor moves the camera, unlike the rig's follow and
    // zoom, which run on through a pause.
    EXPECT_FLOAT_EQ(shaker->shake_intensity, 0.06f);
    EXPECT_EQ(cameraObject->GetTransform().LocalPosition(), Vec3(0.0f));
}

TEST_F(CameraShake, OnlyTheChosenPartsMoveAndLateUpdateIsAChoice)
{
    shaker->shakeRotation = false;
    shaker->shakeInLateUpdate = true;
    // With the shake moved to the late update, frames() must still displace the camera, while the
    // rotation stays exactly at rest.
    shaker->Shake(Strength::HEAVY);
    frames(3);
    EXPECT_NE(cameraObject->GetTransform().LocalPosition(), Vec3(0.0f));
    EXPECT_EQ(cameraObject->GetTransform().LocalRotation(), restRotation);
}

TEST_F(CameraShake, InterfaceShakerIgnoresTheSetting)
{
    // Off silences the camera's shaker, so the full values below show that the setting is not
    // consulted.
    options.SetCameraShake(Setting::Off);
    auto* gui = world.CreateObject("GuiCamera")->AddComponent<GUICameraShaker>();
    struct Case
    {
        GUICameraShaker::Intensity strength;
        float intensity;
        float decay;
    };
    for (const Case& c : {Case{GUICameraShaker::Intensity::LOW, 0.03f, 0.007f},
                          Case{GUICameraShaker::Intensity::NORMAL, 0.06f, 0.006f},
                          Case{GUICameraShaker::Intensity::HEAVY, 0.1f, 0.005f}})
    {
        gui->Shake(c.strength);
        EXPECT_FLOAT_EQ(gui->shake_intensity, c.intensity);
        EXPECT_FLOAT_EQ(gui->shake_decay, c.decay);
    }
    // Without a decay argument the shaker falls back to 0.007, the same as for LOW.
    gui->Shake(0.05f);
    EXPECT_FLOAT_EQ(gui->shake_decay, 0.007f);
    frames(1);
    EXPECT_NE(gui->GetTransform()->LocalPosition(), Vec3(0.0f));
    EXPECT_LT(gui->shake_intensity, 0.05f);
}

} // namespace
} // namespace qg::test
