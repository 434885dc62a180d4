/*
 * Checks the frame clock and the helpers for angles and interpolation. The clock tests feed Time
 * by hand and compare its scaled and real readings. Angles are in degrees, and yaw turns from +Z
 * towards +X.
 */
#include "engine/core/maths.h"
#include "engine/core/time.h"

#include "support/clock_test.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

class TimeTest : public ClockTest
{
};

TEST_F(TimeTest, ScaledAndRealClocksFollowTheTimeScale)
{
    Time::Advance(0.1f);
    Time::SetTimeScale(0.25f);
    Time::Advance(0.2f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.2f);
    Time::SetTimeScale(0.0f);
    Time::Advance(0.3f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    // Game time adds each step at the scale then set: 0.1 * 1 + 0.2 * 0.25 + 0.3 * 0 = 0.15, while
    // real time adds 0.1 + 0.2 + 0.3.
    EXPECT_NEAR(Time::GameTime(), 0.15, 1e-6);
    EXPECT_NEAR(Time::RealTime(), 0.6, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 3u);
}

TEST_F(TimeTest, StallsAreCutAndNegativeInputIsIgnored)
{
    Time::Advance(5.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MaxDelta);
    Time::Advance(-1.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
    Time::SetTimeScale(-2.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST(Maths, DeltaAngleIsTheShortestSignedDifference)
{
    struct Case
    {
        float a, b, expected;
    };
    // A half turn comes out as +180 from either side, so the result lies above -180 and up to 180.
    for (Case c : {Case{0, 90, 90}, Case{90, 0, -90}, Case{350, 10, 20}, Case{10, 350, -20},
                   Case{0, 180, 180}, Case{180, 0, 180}, Case{-720, 45, 45}, Case{0, 540, 180}})
        EXPECT_NEAR(DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " to " << c.b;
}

TEST(Maths, YawFollowsTheGameConvention)
{
    EXPECT_NEAR(YawOf(Vec3(0, 0, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(YawOf(Vec3(1, 0, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(YawOf(Vec3(0, 5, -1)), 180.0f, 1e-4f);
    EXPECT_NEAR(YawOf(Vec3(-1, 0, 0)), 270.0f, 1e-4f);
    EXPECT_EQ(YawOf(Vec3(0, 3, 0)), 0.0f) << "no ground direction";

    Vec3 east = YawToDirection(90.0f);
    EXPECT_NEAR(east.x, 1.0f, 1e-6f);
    EXPECT_NEAR(east.z, 0.0f, 1e-6f);
    Vec3 turned = YawRotation(90.0f) * Vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1.0f, 1e-6f);
    Vec3 looked = Forward(LookRotation(Vec3(2, 0, 2)));
    EXPECT_NEAR(YawOf(looked), 45.0f, 1e-3f);
    Quat none = LookRotation(Vec3(0.0f));
    EXPECT_EQ(none, Quat(1, 0, 0, 0));
}

TEST(Maths, EulerAnglesInvertEulerRotation)
{
    for (Vec3 e : {Vec3(0, 90, 0), Vec3(30, 45, 10), Vec3(10, 200, 350), Vec3(80, 10, 20)})
    {
        Vec3 back = EulerAngles(EulerRotation(e));
        // Several angle triples can describe one rotation, so the rotations are compared, not the
        // angles. The absolute value is needed because q and -q turn alike.
        Quat a = EulerRotation(e);
        Quat b = EulerRotation(back);
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Maths, SmallHelpersClampAndStep)
{
    EXPECT_EQ(Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(InverseLerp(3, 3, 7), 0.0f);
    EXPECT_EQ(Repeat360(-30), 330.0f);
    // In float, -1e-7 + 360 rounds to 360 itself, which has to wrap to 0.
    EXPECT_EQ(Repeat360(-1e-7f), 0.0f);
    // The short way from 350 to 10 is +20: a step of 5 gives 355, and a step of 30 stops at 10.
    EXPECT_EQ(MoveTowardsAngle(350, 10, 5), 355.0f);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 30), 10.0f);
}

} // namespace
} // namespace qg
