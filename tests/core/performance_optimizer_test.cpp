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
        watch->SwapFoliageShaders = [this] { swaps.push_back("foliage"); };
        watch->SwapTerrainShaders = [this] { swaps.push_back("terrain"); };
        watch->UpdateUnitShaders = [this] { swaps.push_back("units"); };
        watch->StopAmbience = [this] { swaps.push_back("ambience"); };
        world.Step(0.0f);
    }
    void TearDown() override
    {
        AppState::SetHeadless(false);
        AppState::SetWindowVisible(true);
        QualityLevels::Reset();
        Time::Reset();
        RecordsTest::TearDown();
    }
    // Synthetic frames of the given length.
    void run(float fps, int frames)
    {
        for (int i = 0; i < frames; ++i)
            world.Step(1.0f / fps);
    }

    World world;
    SaveGame save;
    Options options{save};
    PerformanceOptimizer* watch = nullptr;
    std::vector<std::string> swaps;
};

TEST_F(PerformanceOptimizerTest, SlowLevelDropsToLowAndKeepsMusic)
{
    watch->Optimize();
    run(22.0f, 400);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);
    EXPECT_EQ(QualityLevels::Names()[size_t(QualityLevels::Current())], "MobileLow");
    EXPECT_TRUE(options.musicEnabled);
    EXPECT_EQ(swaps, (std::vector<std::string>{"foliage", "terrain", "units", "ambience"}));
    EXPECT_FALSE(watch->Enabled());
}

TEST_F(PerformanceOptimizerTest, VerySlowLevelAlsoSwitchesMusicOff)
{
    int raised = 0;
    options.soundVolumeChanged.Add([&] { ++raised; });
    watch->Optimize();
    run(18.0f, 400);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);
    EXPECT_FALSE(options.musicEnabled);
    EXPECT_EQ(raised, 1);
}

TEST_F(PerformanceOptimizerTest, FastLevelKeepsItsQuality)
{
    watch->Optimize();
    run(30.0f, 900);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    EXPECT_TRUE(watch->Watching());
    EXPECT_TRUE(swaps.empty());
}

TEST_F(PerformanceOptimizerTest, TooFewSamplesAtTheFirstDueTimeChangeNothing)
{
    // 150 slow frames pass the first due time (5 s) without filling the ring.
    watch->Optimize();
    run(22.0f, 150);
    EXPECT_FALSE(watch->EnoughSamples());
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    // At 10 s the ring is still short; at 15 s it is full.
    run(22.0f, 70);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    run(22.0f, 120);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Low);
}

TEST_F(PerformanceOptimizerTest, LowQualityOnlySwapsTheFoliage)
{
    options.qualitySetting = Options::Quality::Low;
    watch->Optimize();
    EXPECT_EQ(swaps, std::vector<std::string>{"foliage"});
    EXPECT_FALSE(watch->Enabled());
}

TEST_F(PerformanceOptimizerTest, NeverArmedWithoutAVisibleWindow)
{
    for (bool headless : {true, false})
    {
        AppState::SetHeadless(headless);
        AppState::SetWindowVisible(headless);
        watch->Optimize();
        run(10.0f, 400);
        EXPECT_FALSE(watch->Watching());
        EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic) << headless;
    }
}

TEST_F(PerformanceOptimizerTest, HiddenFramesAreNotSampled)
{
    watch->Optimize();
    run(30.0f, 200);
    AppState::SetWindowVisible(false);
    run(2.0f, 50); // long frames while hidden
    AppState::SetWindowVisible(true);
    run(30.0f, 200);
    EXPECT_EQ(options.qualitySetting, Options::Quality::Fantastic);
    EXPECT_TRUE(watch->Watching());
}

} // namespace qg::test
