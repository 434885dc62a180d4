/*
 * Steps a world by hand and checks the CustomTime clock against the engine's time. The clock is
 * made by the first Instance call, measures unscaled time per frame, adds up scaled time, and can
 * move the engine's time scale to a target over real seconds. It advances only with the world's
 * steps, so elapsed times follow from the number of frames.
 */
#include "core/helpers/custom_time.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include "support/clock_test.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

class CustomTimeTest : public ClockTest
{
protected:
    // At the default length 20 frames make one second, so 5 frames are 0.25 s in the sums below.
    void frames(int n, float seconds = 0.05f)
    {
        for (int i = 0; i < n; ++i)
            world.Step(seconds);
    }
    LogCapture quiet; // the clock announces itself
    World world;
};

TEST_F(CustomTimeTest, MadeOnFirstUseAndKeptAcrossScenes)
{
    LogCapture capture;
    CustomTime* clock = CustomTime::Instance();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(CustomTime::Instance(), clock);
    EXPECT_EQ(clock->GetGameObject()->Name(), "CustomTime");
    EXPECT_TRUE(capture.Contains(LogLevel::Message, "Custom Time created after: "));
    world.LoadScene("Elsewhere");
    EXPECT_EQ(CustomTime::Instance(), clock);
    EXPECT_EQ(world.FindObjectsOfType<CustomTime>().size(), 1u);
}

TEST_F(CustomTimeTest, TakesAClockAlreadyInTheScene)
{
    // The clock is placed before the first Instance call, which then has to find it instead of
    // making another.
    CustomTime* placed = world.CreateObject("Placed")->AddComponent<CustomTime>();
    LogCapture capture;
    EXPECT_EQ(CustomTime::Instance(), placed);
    EXPECT_FALSE(capture.Contains("Custom Time created"));
}

TEST_F(CustomTimeTest, DeltaTimeIsZeroOnTheFirstFrameThenRealTimeAlsoWhilePaused)
{
    CustomTime::Instance();
    world.Step(0.0f); // the loop's first frame has no elapsed time
    EXPECT_EQ(CustomTime::DeltaTime(), 0.0f);
    world.Step(0.05f);
    EXPECT_NEAR(CustomTime::DeltaTime(), 0.05f, 1e-6f);
    Time::SetTimeScale(0.0f);
    world.Step(0.1f);
    EXPECT_NEAR(CustomTime::DeltaTime(), 0.1f, 1e-6f);
}

TEST_F(CustomTimeTest, RealtimeSinceStartupIsScaledGameTime)
{
    CustomTime::Instance();
    frames(4);
    EXPECT_NEAR(CustomTime::RealtimeSinceStartup(), 0.2f, 1e-5f);
    Time::SetTimeScale(0.0f);
    frames(10);
    EXPECT_NEAR(CustomTime::RealtimeSinceStartup(), 0.2f, 1e-5f) << "stands still at time scale 0";
    // Four frames of 0.05 s at a quarter of the speed add 0.05 to the 0.2 reached before the
    // pause.
    Time::SetTimeScale(0.25f);
    frames(4);
    EXPECT_NEAR(CustomTime::RealtimeSinceStartup(), 0.25f, 1e-5f);
}

TEST_F(CustomTimeTest, WaitForRealSecondsEndsOnTimeWhilePaused)
{
    GameObject* holder = world.CreateObject("Holder");
    struct Waiter : Component
    {
    };
    Waiter* w = holder->AddComponent<Waiter>();
    double endedAt = -1.0;
    bool atOnce = false;
    // The captures live in the lambda object and not in the coroutine, so wait has to stay alive
    // until the routines started from it have ended.
    auto wait = [&](float seconds, bool mark) -> Routine
    {
        co_await CustomTime::WaitForRealSeconds(seconds);
        if (mark)
            atOnce = true;
        else
            endedAt = Time::RealTime();
    };
    CustomTime::Instance();
    Time::SetTimeScale(0.0f);
    w->StartRoutine(wait(0.0f, true));
    EXPECT_TRUE(atOnce) << "no wait for 0 seconds";
    w->StartRoutine(wait(0.27f, false));
    // Five frames reach 0.25 s, short of 0.27; the sixth reaches 0.30 and ends the wait there. The
    // time scale is 0 throughout, so a wait on game time would not end.
    frames(5, 0.05f);
    EXPECT_LT(endedAt, 0.0);
    frames(1, 0.05f);
    EXPECT_NEAR(endedAt, 0.3, 1e-5) << "the first step at or after start + time";
    EXPECT_EQ(CustomTime::RealtimeSinceStartup(), 0.0f);
}

TEST_F(CustomTimeTest, TimeScaleMovesOverRealSeconds)
{
    CustomTime* clock = CustomTime::Instance();
    frames(2);
    clock->SetTimeScale(0.25f, 0.5f);
    frames(5); // 0.25 real seconds
    // Half of the 0.5 s has passed, so the scale is midway between 1 and 0.25: 0.625.
    EXPECT_NEAR(Time::TimeScale(), 0.625f, 1e-3f);
    EXPECT_TRUE(clock->AnimateTime());
    frames(5);
    EXPECT_EQ(Time::TimeScale(), 0.25f) << "exactly the target once the time is up";
    EXPECT_FALSE(clock->AnimateTime());
    frames(3);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
}

TEST_F(CustomTimeTest, SetTimeScaleAtOnceStopsARunningAnimation)
{
    CustomTime* clock = CustomTime::Instance();
    frames(1);
    clock->SetTimeScale(0.25f, 0.5f);
    frames(3);
    clock->SetTimeScale(1.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // One second, well past the 0.35 s the stopped animation still had to run.
    frames(20);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the animation does not resume";
}

TEST_F(CustomTimeTest, ALaterAnimationStartsFromTheScaleReached)
{
    CustomTime* clock = CustomTime::Instance();
    frames(1);
    clock->SetTimeScale(0.0f, 1.0f);
    frames(10); // half way: 0.5
    EXPECT_NEAR(Time::TimeScale(), 0.5f, 1e-3f);
    // Starts from the 0.5 reached so far, so half of the new 0.5 s gives 0.75. Starting from 1
    // again would show no change at all.
    clock->SetTimeScale(1.0f, 0.5f);
    frames(5);
    EXPECT_NEAR(Time::TimeScale(), 0.75f, 1e-3f);
    clock->SetAnimateTime(false);
    frames(10);
    EXPECT_NEAR(Time::TimeScale(), 0.75f, 1e-3f) << "cleared, it stays where it got to";
}

TEST_F(CustomTimeTest, ZeroDurationReachesTheTargetOnTheNextFrame)
{
    CustomTime* clock = CustomTime::Instance();
    frames(1);
    // Unlike the call without a duration, this one leaves the scale alone until the next frame.
    // That frame adds no time, so the share of the duration that has passed would be 0 over 0; the
    // target still has to be reached.
    clock->SetTimeScale(0.25f, 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    world.Step(0.0f); // no real time between the call and the frame
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_FALSE(clock->AnimateTime());
}

TEST_F(CustomTimeTest, ADestroyedClockIsMadeAgainFromZero)
{
    CustomTime* clock = CustomTime::Instance();
    frames(4);
    EXPECT_GT(CustomTime::RealtimeSinceStartup(), 0.0f);
    world.Destroy(clock->GetGameObject());
    // The step carries out the destroy, so the next Instance call finds no clock and makes a new
    // one.
    frames(1);
    CustomTime* again = CustomTime::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CustomTime::RealtimeSinceStartup(), 0.0f);
    frames(1);
    EXPECT_EQ(CustomTime::DeltaTime(), 0.0f) << "its own first frame";
}

} // namespace
} // namespace qg
