/*
 * Drives coroutines through a RoutineSet by hand. Start runs a routine up to its first wait, and
 * later ticks resume it once that wait is over, in a normal pass or in the end-of-frame pass.
 * Steps are recorded in the log to check their order. The lambdas that make the routines are named
 * locals because a coroutine lambda reads its captures through the closure object, which must live
 * as long as the routine uses them.
 */
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

#include "support/clock_test.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qg
{
namespace
{

// A routine pass as the frame loop makes it: clock, routines, end of frame.
class RoutineSetTest : public ClockTest
{
protected:
    // The clock moves first: without a new frame a tick leaves a NextFrame wait standing. The end
    // pass comes last, so EndOfFrame waits resume after the normal ones.
    void frame(float seconds = 0.1f)
    {
        Time::Advance(seconds);
        set.Tick(false);
        set.Tick(true);
    }
    RoutineSet set;
    std::vector<std::string> log;
};

TEST_F(RoutineSetTest, RunsAtOnceUpToTheFirstWait)
{
    auto r = [this]() -> Routine
    {
        log.push_back("begin");
        co_await NextFrame{};
        log.push_back("next");
    };
    RoutineId id = set.Start(r());
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    set.Tick(false);
    EXPECT_EQ(log.size(), 1u) << "the same frame does not count as the next";
    frame();
    EXPECT_EQ(log.back(), "next");
    EXPECT_FALSE(set.IsRunning(id));
    EXPECT_EQ(set.Count(), 0u);
}

TEST_F(RoutineSetTest, GameSecondsStopUnderTimeScaleZeroButRealSecondsRunOn)
{
    bool game = false, real = false;
    auto waitGame = [&]() -> Routine
    {
        co_await WaitForSeconds{0.25f};
        game = true;
    };
    auto waitReal = [&]() -> Routine
    {
        co_await WaitForRealSeconds{0.25f};
        real = true;
    };
    set.Start(waitGame());
    set.Start(waitReal());
    Time::SetTimeScale(0.0f);
    // Two frames make 0.2 real seconds, short of the 0.25 waited for; the third makes 0.3.
    for (int i = 0; i < 2; ++i)
        frame();
    EXPECT_FALSE(real);
    frame();
    EXPECT_TRUE(real) << "0.3 real seconds passed";
    EXPECT_FALSE(game) << "no game time passed";
    Time::SetTimeScale(1.0f);
    // Game time counts only from here on: 0.2 is still short of 0.25, and the next 0.1 passes it.
    frame(0.2f);
    EXPECT_FALSE(game);
    frame(0.1f);
    EXPECT_TRUE(game);
}

TEST_F(RoutineSetTest, EndOfFrameResumesOnlyInTheEndPass)
{
    auto r = [this]() -> Routine
    {
        co_await EndOfFrame{};
        log.push_back("end");
    };
    set.Start(r());
    Time::Advance(0.1f);
    set.Tick(false);
    EXPECT_TRUE(log.empty());
    set.Tick(true);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

TEST_F(RoutineSetTest, NestedRoutineRunsToItsEndThenTheParentGoesOnInTheSamePass)
{
    auto child = [this](int frames) -> Routine
    {
        log.push_back("child in");
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        log.push_back("child out");
    };
    auto parent = [this, child]() -> Routine
    {
        log.push_back("parent in");
        co_await child(2);
        log.push_back("after first");
        co_await child(0);
        log.push_back("parent out");
    };
    RoutineId id = set.Start(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in"}));
    frame();
    EXPECT_EQ(log.size(), 2u);
    // The second frame ends child(2), and since child(0) has nothing to wait for, everything from
    // the first "child out" to "parent out" runs in this one pass.
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child in", "child out", "after first", "child in",
                                             "child out", "parent out"}));
    EXPECT_FALSE(set.IsRunning(id));
}

TEST_F(RoutineSetTest, StoppedFromInsideItselfEndsCleanly)
{
    RoutineId id = 0;
    // Takes id by reference because Start returns it only after the routine has reached its first
    // wait. Stop has to come after that wait, or it would be called with the 0 set above.
    auto r = [this, &id]() -> Routine
    {
        log.push_back("a");
        co_await NextFrame{};
        set.Stop(id);
        log.push_back("b"); // runs on to the next wait, then never again
        co_await NextFrame{};
        log.push_back("c");
    };
    id = set.Start(r());
    frame();
    EXPECT_FALSE(set.IsRunning(id));
    frame();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(set.Count(), 0u);
}

TEST_F(RoutineSetTest, StopAllFromInsideANestedRoutine)
{
    auto inner = [this]() -> Routine
    {
        co_await NextFrame{};
        // Called while inner is running and outer is waiting for it. Inner goes on to its next
        // wait, and then neither may log its last line.
        set.StopAll();
        co_await NextFrame{};
        log.push_back("inner after");
    };
    auto outer = [this, inner]() -> Routine
    {
        co_await inner();
        log.push_back("outer after");
    };
    auto other = [this]() -> Routine
    {
        // Never ends by itself, so the count can fall to 0 only through StopAll.
        for (;;)
            co_await NextFrame{};
    };
    set.Start(outer());
    set.Start(other());
    EXPECT_EQ(set.Count(), 2u);
    frame();
    frame();
    EXPECT_EQ(set.Count(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineSetTest, RoutineStartedFromARoutineRunsAtOnce)
{
    auto second = [this]() -> Routine
    {
        log.push_back("second");
        co_return;
    };
    auto first = [this, second]() -> Routine
    {
        co_await NextFrame{};
        // Start runs the new routine to its end before it returns, so "second" is logged ahead of
        // "first".
        set.Start(second());
        log.push_back("first");
    };
    set.Start(first());
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST_F(RoutineSetTest, WaitUntilChecksEachPass)
{
    bool ready = false;
    auto r = [&]() -> Routine
    {
        co_await WaitUntil{[&] { return ready; }};
        log.push_back("ready");
    };
    set.Start(r());
    frame();
    EXPECT_TRUE(log.empty());
    ready = true;
    frame();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RoutineSetTest, AFailingRoutineIsLoggedAndEnds)
{
    LogCapture capture;
    auto r = []() -> Routine
    {
        // This wait moves the throw out of Start and into a tick, where the set must catch it and
        // log its text.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    RoutineId id = set.Start(r());
    frame();
    EXPECT_FALSE(set.IsRunning(id));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
}

} // namespace
} // namespace qg
