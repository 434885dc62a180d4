/*
 * Runs the frame rate watch in a small world and checks when it lowers the quality and what it
 * swaps. The watch measures frames by a clock that the fixture moves by hand, so seconds of slow
 * play take no real time and are independent of the game step. A test calls Optimize to arm the
 * watch, then run to feed it frames, and finally reads the options, the watch's state and the
 * recorded swaps. Window visibility, headless mode, time and quality level are static and are set
 * back around each test.
 */
#include "records_fixture.h"

#include "core/records/performance_optimizer.h"
#include "engine/core/time.h"
#include "engine/platform/app_state.h"
#include "engine/platform/quality_levels.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg::test
{

class PerformanceOptimizerTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        Time::Reset();
        AppState::SetHeadless(false);
        AppState::SetWindowVisible(true);
        watch = world.CreateObject("Watch")->AddComponent<PerformanceOptimizer>();
        watch->SetOptions(&options);
        // The lambda reads the fixture's counter at each call, so run can move the clock without
        // touching the watch.
        watch->SetClock([this] { return clockSeconds; });
        watch->SwapFoliageShaders = [this] { swaps.push_back("foliage"); };
        watch->SwapTerrainShaders = [this] { swaps.push_back("terrain"); };
        watch->UpdateUnitShaders = [this] { swaps.push_back("units"); };
        watch->StopAmbience = [this] { swaps.push_back("ambience"); };
        world.Step(0.0f);
    }
    void TearDown() override
    {
        // Tests here hide the window and set headless mode. Both are static, so without this a
        // following test could find its watch unable to arm.
        AppState::SetHeadless(false);
        AppState::SetWindowVisible(true);
        QualityLevels::Reset();
        Time::Reset();
        RecordsTest::TearDown();
    }
    // Frames that really take 1 / fps seconds by the watch's clock, while
    // the game steps them as fixed frames of gameStep.
    void run(float fps, int frames, float gameStep = 1.0f / 30.0f)
    {
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves before the step, so the watch sees the new time within that frame.
            // For example, run(22, 500) moves the clock by about 22.7 s, while the game itself
            // advances by about 16.7 s.
            clockSeconds += 1.0 / fps;
            world.Step(gameStep);
        }
    }

    World world;
    SaveGame save;
    Options options{save};
    PerformanceOptimizer* watch = nullptr;
    // Starts far from zero, so only the difference between two readings gives a frame time; a bare
    // reading would count as 1000 s.
    double clockSeconds = 1000.0;
    std::vector<std::string> swaps;
};

TEST_F(PerformanceOptimizerTest, SlowLevelDropsToLowAndKeepsMusic)
{
    watch->Optimize();
    run(22.0f, 500);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);
    EXPECT_EQ(QualityLevels::Names()[size_t(QualityLevels::Current())], "MobileLow");
    EXPECT_TRUE(options.musicEnabled);
    // The swaps run once each and in this order. After them the watch disables itself, having
    // nothing left to lower.
    EXPECT_EQ(swaps, (std::vector<std::string>{"foliage", "terrain", "units", "ambience"}));
    EXPECT_FALSE(watch->Enabled());
}

TEST_F(PerformanceOptimizerTest, VerySlowLevelAlsoSwitchesMusicOff)
{
    int raised = 0;
    options.soundVolumeChanged.Add([&] { ++raised; });
    watch->Optimize();
    // 18 frames per second costs the music too, whereas 22 in the test before keeps it, so the
    // limit for music lies between the two. Switching it off raises the volume event once.
    run(18.0f, 500);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);
    EXPECT_FALSE(options.musicEnabled);
    EXPECT_EQ(raised, 1);
}

TEST_F(PerformanceOptimizerTest, FastLevelKeepsItsQuality)
{
    watch->Optimize();
    // 30 s of clock time at 30 frames per second: the watch finds nothing to lower and goes on
    // watching.
    run(30.0f, 900);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    EXPECT_TRUE(watch->Watching());
    EXPECT_TRUE(swaps.empty());
}

TEST_F(PerformanceOptimizerTest, TheRealClockDecidesNotTheGameSteps)
{
    // Steps of 1/30 s whose frames really take 1/22 s: too slow.
    watch->Optimize();
    run(22.0f, 500);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);

    // Long game steps whose frames really take 1/40 s: fast enough.
    options.qualitySetting = Options::Quality::Fantastic;
    // The drop to Low disabled the component, so it has to be enabled again before it can be armed
    // a second time.
    watch->SetEnabled(true);
    watch->Optimize();
    // By the clock this lasts 12.5 s at 40 frames per second. By the game steps it would be 50 s
    // at 10 frames per second, which would have lowered the quality.
    run(40.0f, 500, 1.0f / 10.0f);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    EXPECT_TRUE(watch->Watching());
}

TEST_F(PerformanceOptimizerTest, TooFewSamplesAtTheFirstDueTimeChangeNothing)
{
    // 200 slow frames pass the first due time (5 s) without filling the ring.
    watch->Optimize();
    run(22.0f, 200);
    EXPECT_FALSE(watch->EnoughSamples());
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    // At 10 s the ring is one sample short; filled just after, it waits for
    // the next due time, 15 s.
    run(22.0f, 110);
    // 310 frames at 22 per second are about 14.1 s, so the ring is full but the check at 15 s is
    // still ahead. The next 150 frames reach about 20.9 s and pass it.
    EXPECT_TRUE(watch->EnoughSamples());
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    run(22.0f, 150);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);
}

TEST_F(PerformanceOptimizerTest, LowQualityOnlySwapsTheFoliage)
{
    options.qualitySetting = Options::Quality::Low;
    // Optimize does all of this at once, with no frames run: at Low there is no lower level to
    // watch for, so it swaps the foliage and disables the watch.
    watch->Optimize();
    EXPECT_EQ(swaps, std::vector<std::string>{"foliage"});
    EXPECT_FALSE(watch->Enabled());
}

TEST_F(PerformanceOptimizerTest, NeverArmedWithoutAVisibleWindowOrARealClock)
{
    struct Case
    {
        const char* name;
        bool headless, visible, clock;
    };
    // The order matters: the last case takes the clock away and nothing puts it back, so a case
    // added after it would run without a clock too.
    for (const Case& c : {Case{"headless", true, true, true}, Case{"hidden", false, false, true},
                          Case{"fixed frames", false, true, false}})
    {
        AppState::SetHeadless(c.headless);
        AppState::SetWindowVisible(c.visible);
        if (!c.clock)
            watch->SetClock({});
        watch->Optimize();
        // 50 s at 10 frames per second is far slower than the rates that lower the quality in
        // other tests, so an unchanged quality here means that the watch was not armed.
        run(10.0f, 500);
        EXPECT_FALSE(watch->Watching()) << c.name;
        EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic) << c.name;
    }
}

TEST_F(PerformanceOptimizerTest, HiddenFramesAreNotSampled)
{
    watch->Optimize();
    run(30.0f, 200);
    AppState::SetWindowVisible(false);
    // These 50 frames take 25 s. Counted in, they would pull the average of the whole run down to
    // about 12 frames per second and lower the quality.
    run(2.0f, 50); // long frames while hidden
    AppState::SetWindowVisible(true);
    run(30.0f, 200);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    EXPECT_TRUE(watch->Watching());
}

} // namespace qg::test
