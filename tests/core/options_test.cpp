/*
 * Exercises the player's options: screen classification, volumes, input scheme, language and
 * quality level. Each test works on a fresh Options built over its own SaveGame and watches the
 * effects through events and callbacks that count or record calls. The quality level is held
 * outside Options in QualityLevels, which is static, so the fixture resets it after each test.
 */
#include "records_fixture.h"

#include "engine/platform/quality_levels.h"

namespace qg::test
{

class OptionsTest : public RecordsTest
{
protected:
    void TearDown() override
    {
        QualityLevels::Reset();
        RecordsTest::TearDown();
    }
    // Must stay declared before options, because members are constructed in declaration order and
    // options is built from it.
    SaveGame save;
    Options options{save};
};

TEST_F(OptionsTest, DisplayPresetAndScaleFromTheScreen)
{
    // 5.5-inch phone, 10.1-inch tablet 5.4 inches high, and no density.
    ScreenInfo phone{1920, 1080, 400.0f};
    ScreenInfo tablet{int(8.6f * 200), int(5.4f * 200), 200.0f};
    ScreenInfo unknown{2560, 1600, 0.0f};
    EXPECT_EQ(Options::MobilePlatformDisplayPreset(phone), Options::Display::Phone);
    EXPECT_FLOAT_EQ(Options::GuiElementScale(phone), 1.0f);
    EXPECT_EQ(Options::MobilePlatformDisplayPreset(tablet), Options::Display::Tablet);
    // The scale shrinks with the physical height: 1080 pixels at 200 per inch are 5.4 inches,
    // which gives about 0.69. The phone keeps 1, and so does a screen with density 0, for which no
    // size in inches can be worked out.
    EXPECT_FLOAT_EQ(Options::GuiElementScale(tablet), 1.0f - 0.5f * 5.4f / 8.7f);
    EXPECT_EQ(Options::MobilePlatformDisplayPreset(unknown), Options::Display::Phone);
    EXPECT_FLOAT_EQ(Options::GuiElementScale(unknown), 1.0f);

    // 1440 / 960 is 1.5 and 1024 / 768 is about 1.33, so the border between the two aspects lies
    // between these ratios. The density of 0 plays no part here.
    EXPECT_EQ(Options::DisplayAspect({1440, 960, 0}), Options::Aspect::Wide);
    EXPECT_EQ(Options::DisplayAspect({1024, 768, 0}), Options::Aspect::Narrow);
}

TEST_F(OptionsTest, VolumesReadZeroWhileSwitchedOffAndRaiseTheEvent)
{
    int raised = 0;
    options.soundVolumeChanged.Add([&] { ++raised; });
    options.SetMusicVol(0.8f);
    options.SetMusicEnabled(false);
    EXPECT_FLOAT_EQ(options.MusicVol(), 0.0f);
    options.SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(options.MusicVol(), 0.8f);
    options.SetSoundEnabled(false);
    options.SetSoundVol(0.3f);
    EXPECT_FLOAT_EQ(options.SoundVol(), 0.0f);
    // One event for each of the five setter calls, including the volume set while sound is off.
    // Switching music off hides the stored 0.8 without losing it.
    EXPECT_EQ(raised, 5);
}

TEST_F(OptionsTest, InputSchemeRaisesOnlyOnChange)
{
    int raised = 0;
    options.inputSchemeChanged.Add([&] { ++raised; });
    // Touch is already the scheme at the start, so only the first change to Gamepad counts.
    options.SetInputScheme(InputScheme::Touch);
    options.SetInputScheme(InputScheme::Gamepad);
    options.SetInputScheme(InputScheme::Gamepad);
    EXPECT_EQ(raised, 1);
}

TEST_F(OptionsTest, LanguageChangeRefreshesDescriptionsThenFonts)
{
    std::vector<std::string> calls;
    options.RefreshDescriptions = [&] { calls.push_back("descriptions"); };
    options.UpdateFonts = [&] { calls.push_back("fonts"); };
    options.SetLanguage("en");
    EXPECT_TRUE(calls.empty()) << "the current language again changes nothing";
    options.SetLanguage("chs");
    EXPECT_EQ(calls, (std::vector<std::string>{"descriptions", "fonts"}));
    EXPECT_EQ(Options::Language(), "chs");
    // An unknown code is ignored: the language stays "chs" and neither callback runs again.
    options.SetLanguage("klingon");
    EXPECT_EQ(Options::Language(), "chs");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(OptionsTest, QualityLevelAndVignette)
{
    std::vector<int> selected;
    // The handler captures a local vector but is registered on a static event, so it has to be
    // removed before the test ends, or a later change would write to a dead vector.
    HandlerId id = QualityLevels::Changed().Add([&](int index, bool) { selected.push_back(index); });
    options.VignetteEnabled = true;
    options.ApplyQualityLevel(false);
    EXPECT_TRUE(selected.empty()) << "MobileFantastic is already current";
    EXPECT_TRUE(options.VignetteEnabled);
    // With true the level is applied although the setting has not changed, which reports index 2.
    // The switch to High then reports index 1.
    options.ApplyQualityLevel(true);
    options.qualitySetting = Options::Quality::High;
    options.ApplyQualityLevel(false);
    EXPECT_EQ(selected, (std::vector<int>{2, 1}));
    EXPECT_EQ(QualityLevels::Names()[size_t(QualityLevels::Current())], "MobileHigh");
    EXPECT_FALSE(options.VignetteEnabled);
    QualityLevels::Changed().Remove(id);
}

} // namespace qg::test
