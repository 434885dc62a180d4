/*
 * Drives the game's windows in a booted game and checks what the player would see along with the
 * records behind it: open windows, time scale, options, statistics and the save file. One fixture
 * starts level 2 and works outward from the pause window, the other enters the Options scene
 * directly. Tests act through taps, key presses, queued input or raised app events, let frames run
 * where needed, then read widgets and global state. Time scale and language are reached through
 * static calls and outlive a window, so the fixture or the test that changes them sets them back.
 */
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/app_events.h"
#include "engine/ui/base/ui_font.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "engine/ui/widgets/ui_text.h"
#include "game/game.h"
#include "progression/skills/skill.h"
#include "progression/skills/skill_manager.h"
#include "tests/support/booted_game.h"
#include "ui/button_control.h"
#include "ui/ingame_gui.h"
#include "ui/main_menu.h"
#include "ui/windows/help_screen.h"
#include "ui/windows/language_selector.h"
#include "ui/windows/options_screen.h"
#include "ui/windows/pause_win.h"
#include "ui/windows/quit_dialogue.h"
#include "units/camera/gameplay_cam.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace qg
{
namespace
{

// The windows over a running level.
class LevelWindowsTest : public test::BootedGame
{
protected:
    // Order matters: the base set-up and Boot come first, firstStart is cleared before the level
    // starts, and the pause window can only be looked up once the level's IngameGui exists. A
    // failed ASSERT here makes GoogleTest skip the test body, so tests may use pause without
    // checking it.
    void SetUp() override
    {
        BootedGame::SetUp();
        Boot();
        Main::PlayerStats().firstStart = false;
        StartLevel(2);
        pause = Find<IngameGui>()->pauseWin.Get();
        ASSERT_NE(pause, nullptr);
        // The count bounds the wait: a cut scene that never ended would cost 120 frames, not hang
        // the run.
        for (int i = 0; i < 120 && Game::GameplayCam()->IsInCutScene(); ++i)
            Frames(1); // the intro camera
    }
    // GoogleTest runs this even after a fatal failure, so a test that stops while the game is
    // paused does not hand a time scale of 0 to the next one.
    void TearDown() override
    {
        Time::SetTimeScale(1.0f);
        BootedGame::TearDown();
    }
    // Callers use the result without a null check, so a T must exist in the world when this is
    // called.
    template <class T> T* Window() const { return world->FindObjectOfType<T>(true); }

    // Not owned: it points at the window held by the level's IngameGui, so it is only good while
    // that level is loaded.
    PauseWin* pause = nullptr;
};

TEST_F(LevelWindowsTest, EscapePausesSavesAndResumesToTheTimeScaleItFound)
{
    // The scale set before the first Escape and the one expected after the second. 0.25 must come
    // back as 0.25, while 0 must come back as 1.
    struct Case
    {
        float before;
        float after;
    };
    // A first pause while time stands still must not resume to a frozen game.
    for (Case c : {Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{0.0f, 1.0f}})
    {
        // Every case starts from the same remembered scale, so a value left by the case before
        // cannot decide the result.
        pause->currentTimeScale = 1.0f;
        Time::SetTimeScale(c.before);
        // Removed first, so that finding the file after the Escape proves this very pause wrote
        // it.
        std::filesystem::remove(dataDir / "savegame.xml");
        TapKey(Key::Escape);
        EXPECT_TRUE(pause->IsPaused()) << c.before;
        EXPECT_TRUE(pause->isOpen);
        EXPECT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_TRUE(std::filesystem::exists(dataDir / "savegame.xml")) << "pausing saves";
        EXPECT_TRUE(Find<IngameGui>()->interfaceIsHidden);
        TapKey(Key::Escape);
        EXPECT_FALSE(pause->IsPaused());
        EXPECT_FALSE(pause->isOpen);
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.after) << c.before;
    }
    // The resume button does the same.
    TapKey(Key::Escape);
    // The last case resumed to 1, so this pause began at 1 and the button has to bring 1 back.
    Tap(*pause->resumeButton);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Leaving the game pauses a running level once, with its window, and saves;
// coming back leaves the window for the player to close.
TEST_F(LevelWindowsTest, LeavingTheGamePausesOnceAndSaves)
{
    struct Case
    {
        const char* name;
        std::function<void(bool)> leave; // true: leaves, false: comes back
    };
    AppEvents& app = AppEvents::Global();
    // The two events have opposite senses: on leaving, FocusChanged is raised with false and
    // PauseChanged with true. The lambdas hide this, so the loop below can treat both alike.
    const Case cases[] = {
        {"focus lost", [&](bool leaving) { app.FocusChanged.Raise(!leaving); }},
        {"minimised or sent to the background", [&](bool leaving) { app.PauseChanged.Raise(leaving); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dataDir / "savegame.xml");
        c.leave(true);
        Frames(1);
        EXPECT_TRUE(pause->IsPaused());
        EXPECT_TRUE(pause->isOpen);
        EXPECT_TRUE(std::filesystem::exists(dataDir / "savegame.xml")) << "leaving saves";
        // Told twice (focus and minimise come together), the window opens once.
        std::filesystem::remove(dataDir / "savegame.xml");
        c.leave(true);
        Frames(1);
        EXPECT_TRUE(pause->isOpen);
        // The file was deleted before the second notice, so its absence shows that the notice did
        // not save again while the game was already paused.
        EXPECT_FALSE(std::filesystem::exists(dataDir / "savegame.xml"));
        c.leave(false);
        Frames(1);
        // Coming back does not resume by itself. The Escape that follows does, and it also leaves
        // a running level for the next case.
        EXPECT_TRUE(pause->IsPaused());
        TapKey(Key::Escape);
        EXPECT_FALSE(pause->IsPaused());
    }
    // Closing the window saves too.
    std::filesystem::remove(dataDir / "savegame.xml");
    // No frame runs between the event and the check, so the save has to be finished inside Raise
    // itself.
    app.Closing.Raise();
    EXPECT_TRUE(std::filesystem::exists(dataDir / "savegame.xml"));
}

// No key leaves the game paused with no window: F9 (the options window's
// hidden reveal, and the rebuild key) rebuilds nothing under the pause window.
TEST_F(LevelWindowsTest, F9UnderThePauseWindowKeepsTheWindow)
{
    // Read before the pause and compared after F9: an unchanged index means the level was not
    // rebuilt.
    const int restarts = Find<Game>()->RestartIndex();
    TapKey(Key::Escape);
    ASSERT_TRUE(pause->isOpen);
    TapKey(Key::F9);
    // Several frames, so that a rebuild put off to a later frame would still be caught.
    Frames(3);
    EXPECT_EQ(Find<Game>()->RestartIndex(), restarts);
    EXPECT_TRUE(pause->isOpen);
    EXPECT_TRUE(pause->IsPaused());
    // Shows that the window still answers input after F9 and is not merely flagged as open.
    TapKey(Key::Escape);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The gamepad's second action button is back in each window, without
// controller navigation turned on first.
TEST_F(LevelWindowsTest, TheGamepadsSecondButtonIsBackInEveryWindow)
{
    // With controller navigation already on, the test could pass without proving that the button
    // works on its own.
    ASSERT_FALSE(Options::UseController);
    Input::Global().Queue(InputEvent::GamepadAttached(0, "pad"));
    Frames(1);
    // Press and release each get a frame of their own, so the next call is a new press and not a
    // button still held.
    auto pressB = [&]
    {
        Input::Global().Queue(InputEvent::GamepadButtonDown(0, GamepadButton::B));
        Frames(1);
        Input::Global().Queue(InputEvent::GamepadButtonUp(0, GamepadButton::B));
        Frames(1);
    };
    struct Case
    {
        const char* name;
        // A pointer to member names the button without needing a window. The loop applies it to
        // the live one with pause->*c.button.
        Ref<ButtonHandler> PauseWin::*button;
    };
    const Case cases[] = {{"help", &PauseWin::helpButton},
                          {"options", &PauseWin::optionsWinButton},
                          {"quit", &PauseWin::backToMenuButton}};
    // Each round goes level, pause window, child, pause window, level. It must end unpaused,
    // because the next round's Escape is meant to open the pause window again.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TapKey(Key::Escape);
        ASSERT_TRUE(pause->isOpen);
        Tap(*(pause->*c.button));
        // Opening a child closes the pause window, so isOpen turning true after the first B can
        // only come from the way back.
        ASSERT_FALSE(pause->isOpen);
        pressB();
        EXPECT_TRUE(pause->isOpen) << "the child window closed";
        pressB();
        EXPECT_FALSE(pause->IsPaused()) << "the pause window resumed";
    }
}

TEST_F(LevelWindowsTest, ChildWindowsKeepThePauseAndOneEscapeClosesOnlyThem)
{
    struct Case
    {
        const char* name;
        Ref<ButtonHandler> PauseWin::*button;
        // Whether brickWall is active while this child is open: help and options use it, the quit
        // dialogue does not.
        bool blocker;
    };
    const Case cases[] = {{"help", &PauseWin::helpButton, true},
                          {"options", &PauseWin::optionsWinButton, true},
                          {"quit", &PauseWin::backToMenuButton, false}};
    for (const Case& c : cases)
    {
        TapKey(Key::Escape);
        ASSERT_TRUE(pause->isOpen) << c.name;
        Tap(*(pause->*c.button));
        EXPECT_FALSE(pause->isOpen) << c.name;
        // isOpen and IsPaused are separate: isOpen speaks for the pause window alone, while the
        // game stays paused for as long as a child has replaced it.
        EXPECT_TRUE(pause->IsPaused()) << c.name;
        EXPECT_EQ(pause->brickWall->ActiveSelf(), c.blocker) << c.name;
        // Asking to pause again while a child is open changes nothing.
        Find<IngameGui>()->ClickedPause();
        EXPECT_TRUE(pause->IsPaused()) << c.name;
        EXPECT_FALSE(pause->isOpen) << c.name;
        // One Escape closes the child, and the pause window is back, still paused.
        TapKey(Key::Escape);
        EXPECT_TRUE(pause->isOpen) << c.name;
        // If the same Escape also reached the pause window, it would resume the game and this
        // would be false.
        EXPECT_TRUE(pause->IsPaused()) << c.name;
        EXPECT_FALSE(pause->brickWall->ActiveSelf()) << c.name;
        EXPECT_EQ(Time::TimeScale(), 0.0f) << c.name;
        TapKey(Key::Escape);
        EXPECT_FALSE(pause->IsPaused()) << c.name;
    }
}

TEST_F(LevelWindowsTest, QuitLeavesWithoutSavingAndCountsTheLevelUnscored)
{
    // Seven kills in the running level, so the global total must grow by exactly 7 on quitting,
    // whatever it was before.
    Game::Statistic()->killedEnemys = 7;
    int killedBefore = Main::GlobalStatistic().killedEnemys;
    int scoreBefore = Main::GlobalStatistic().totalScore;
    TapKey(Key::Escape);
    // Deleted after the Escape, because pausing saves. From here on only the quit itself could
    // write the file again.
    std::filesystem::remove(dataDir / "savegame.xml");
    Tap(*pause->backToMenuButton);
    QuitDialogue* quit = Window<QuitDialogue>();
    ASSERT_TRUE(quit->isOpen);
    EXPECT_EQ(quit->bodyText->Text(), "Leave the level? Its progress is lost.");
    Tap(*quit->yesButton);
    // Time must run again as soon as the quit is confirmed, before the scene changes.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Main::GlobalStatistic().killedEnemys, killedBefore + 7);
    // The kills are added to the global record but the score is not: a level left early counts as
    // unscored.
    EXPECT_EQ(Main::GlobalStatistic().totalScore, scoreBefore);
    EXPECT_EQ(Main::GlobalStatistic().LastLevelStatistic().killedEnemys, 7);
    RunUntilScene("LevelMenu");
    // Checked only after the level menu is reached, so a save made during the scene change would
    // be noticed too.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "savegame.xml"));
}

TEST_F(LevelWindowsTest, InALevelTheLanguageStaysAndTheCreditsAreAbsent)
{
    TapKey(Key::Escape);
    Tap(*pause->optionsWinButton);
    OptionsScreen* options = Window<OptionsScreen>();
    ASSERT_TRUE(options->isOpen);
    EXPECT_FALSE(options->languageApply->IsEnabled());
    EXPECT_FALSE(options->languageApply->Target()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(options->creditsButton->GetGameObject()->ActiveSelf());
    LanguageSelector* picker = options->languageSelector.Get();
    // The two labels exclude each other: inside a level the refusal is shown and the apply label
    // hidden. On the Options screen outside a level it is the other way round.
    EXPECT_TRUE(picker->languageCantApply->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(picker->languageApplyLabel->GetGameObject()->ActiveSelf());
    // The note reads in the picked language, in a font that has its glyphs.
    UiLabel& note = *picker->languageCantApply;
    // The text is decoded first because a Chinese character takes several bytes in UTF-8, and
    // glyphs are looked up by code point. The lambda reads the note's text and font when called,
    // so it follows the picker.
    auto drawsEveryGlyph = [&note]
    {
        for (char32_t c : DecodeUtf8(note.Text()))
            if (!note.font->HasGlyph(c))
                return false;
        return true;
    };
    Tap(*picker->languagePrev);
    // Stepping back from English wraps to Chinese. Fatal on failure, since the note checks that
    // follow depend on this language.
    ASSERT_EQ(picker->Language(), "chs");
    EXPECT_NE(note.Text(), "The language can only be changed outside a level.");
    EXPECT_TRUE(drawsEveryGlyph()) << note.Text();
    Tap(*picker->languageNext);
    EXPECT_EQ(note.Text(), "The language can only be changed outside a level.");
    EXPECT_EQ(note.font, UiFont::Reference("Fonts/Roboto")) << "the current language's font again";
    // Back saves and returns to the pause window.
    std::filesystem::remove(dataDir / "savegame.xml");
    // The file was deleted just before because the pause had already saved, so it can only exist
    // again through Back.
    Tap(*options->backButton);
    EXPECT_TRUE(std::filesystem::exists(dataDir / "savegame.xml"));
    EXPECT_TRUE(pause->isOpen);
}

TEST_F(LevelWindowsTest, HelpShowsCombosSkillsAndTopicsAndItsTabsScroll)
{
    // One skill discovered and not learned, one learned strike; the rest unknown.
    auto& skills = Main::SkillManager().Skills();
    // The test needs two skills: the first is made discovered, the second stays unknown until the
    // window is open.
    ASSERT_GE(skills.size(), 2u);
    for (const auto& s : skills)
        s->discovered = false;
    // Set before the window opens, because entries already filled in are not refreshed, as the
    // check on the second skill further down shows.
    skills[0]->discovered = true;
    TapKey(Key::Escape);
    Tap(*pause->helpButton);
    HelpScreen* help = Window<HelpScreen>();
    ASSERT_TRUE(help->isOpen);
    EXPECT_FALSE(help->controls->ActiveSelf()) << "no desktop block in this build";
    HelpScreenItem* attack = help->comboItems[0].Get();
    EXPECT_EQ(attack->title->Text(), "Attack");
    EXPECT_EQ(attack->buttonGraphics[0]->spriteName, "tutorial_attack_mobile");
    // This combo needs one button, so the item's next graphic is hidden and not left showing an
    // old sprite.
    EXPECT_FALSE(attack->buttonGraphics[1]->GetGameObject()->ActiveSelf());
    HelpScreenItem* circle = help->comboItems[4].Get();
    EXPECT_EQ(circle->buttonGraphics[2]->spriteName, "tutorial_dash_mobile");

    HelpScreenItem* discovered = help->skillItems[0].Get();
    EXPECT_EQ(discovered->title->Text(), skills[0]->name);
    EXPECT_EQ(discovered->action->Text(), "") << "not learned: no action text";
    for (auto& g : discovered->buttonGraphics)
        EXPECT_FALSE(g->GetGameObject()->ActiveSelf());
    HelpScreenItem* unknown = help->skillItems[1].Get();
    EXPECT_EQ(unknown->title->Text(), "Not yet discovered");
    EXPECT_EQ(unknown->description->Text(), "");

    HelpScreenItem* chest = help->generalItems[0].Get();
    EXPECT_EQ(chest->helpGraphics->spriteName, "help_chest");
    EXPECT_EQ(chest->title->Text(), "Chest");

    // A skill found while the window is set up keeps its old entry.
    skills[1]->discovered = true;
    Frames(45);
    EXPECT_EQ(unknown->title->Text(), "Not yet discovered");

    // y is how far the panel's local position must lie from its starting point once the tab's
    // section has been scrolled to.
    struct Tab
    {
        Ref<ButtonHandler> HelpScreen::*button;
        float y;
    };
    // Offsets are measured from here, so the panel's own placement does not matter. The expected
    // stops are start + 1075, start + 400 and then start again. The combo tab comes last because
    // its offset is 0: tried first, it would pass even if nothing moved.
    float start = help->draggablePanel->GetTransform()->LocalPosition().y;
    for (Tab t : {Tab{&HelpScreen::generalButton, 1075.0f}, Tab{&HelpScreen::skillsButton, 400.0f},
                  Tab{&HelpScreen::comboButton, 0.0f}})
    {
        Tap(*(help->*t.button));
        Frames(90); // real time: the game is paused
        EXPECT_NEAR(help->draggablePanel->GetTransform()->LocalPosition().y - start, t.y, 1.0f);
    }
    Tap(*help->exitButton);
    EXPECT_FALSE(help->isOpen);
    EXPECT_TRUE(pause->isOpen);
}

// The Options screen reached from the main menu.
class OptionsScreenTest : public test::BootedGame
{
protected:
    // Enters the Options scene straight after a boot. It returns void because ASSERT_NE can only
    // be used in such a function.
    void Open()
    {
        Boot();
        GoTo(S::Options);
        screen = Find<OptionsScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // The sprite tells which button of a group is chosen: "button_pressed" for the current
    // setting, "button_dark" for the others.
    std::string Sprite(const Ref<ButtonHandler>& b) const { return b->Target()->spriteName; }

    // Belongs to the loaded Options scene, so it must be looked up again after each Boot or reload
    // of that scene.
    OptionsScreen* screen = nullptr;
};

// Boots three times. The first run changes settings, the second reads them back and changes the
// rest, and the third reads those.
TEST_F(OptionsScreenTest, EverySettingIsSavedAndReadBack)
{
    Open();
    Options& o = Main::Options();
    // Music has to start switched on, because the second run expects it still on at volume 0.3, in
    // contrast to the sound, which volume 0 switches off.
    ASSERT_TRUE(o.musicEnabled);
    Tap(*screen->qualityHighButton);
    Tap(*screen->analogStickDetached);
    screen->musicSlider->SetValue(0.3f);
    screen->soundSlider->SetValue(0.0f); // switches sound off
    screen->languageSelector->Next();    // picked, not applied
    EXPECT_EQ(o.qualitySetting, Options::Quality::High);
    EXPECT_FALSE(o.analogStickIsFixed);
    EXPECT_FLOAT_EQ(o.musicVol, 0.3f);
    EXPECT_FALSE(o.soundEnabled);
    EXPECT_EQ(Sprite(screen->qualityHighButton), "button_pressed");
    EXPECT_EQ(Sprite(screen->qualityFantasticButton), "button_dark");
    EXPECT_EQ(Sprite(screen->analogStickDetached), "button_pressed");
    Tap(*screen->backButton);
    RunUntilScene("MainMenu");

    // A fresh start reads them back.
    Boot();
    // Asked for again after the boot, so the checks read what this start loaded and not the
    // reference taken earlier.
    const Options& read = Main::Options();
    EXPECT_EQ(read.qualitySetting, Options::Quality::High);
    EXPECT_FALSE(read.analogStickIsFixed);
    EXPECT_FLOAT_EQ(read.musicVol, 0.3f);
    EXPECT_TRUE(read.musicEnabled);
    EXPECT_FALSE(read.soundEnabled);
    // Still English, although the picker was moved on before leaving: a language only counts once
    // it is applied.
    EXPECT_EQ(Options::Language(), "en");

    // Vignette and camera shake, and the language applied.
    GoTo(S::Options);
    screen = Find<OptionsScreen>();
    // Has to come before the vignette tap. The quality read back is High, and below Fantastic the
    // vignette toggle is disabled.
    Tap(*screen->qualityFantasticButton);
    Tap(*screen->vignetteToggle);
    // Called directly and not tapped, because the camera-shake row is never shown.
    screen->ClickedCamShakeLow();
    Tap(*screen->languageSelector->languageNext);
    EXPECT_EQ(screen->languageSelector->Language(), "de");
    Tap(*screen->languageApply);
    EXPECT_EQ(Options::Language(), "de");
    RunUntilScene("Options"); // reloaded
    // Applying the language reloaded the scene, so the earlier pointer no longer refers to the
    // screen on display.
    screen = Find<OptionsScreen>();
    Tap(*screen->backButton);
    RunUntilScene("MainMenu");
    Boot();
    EXPECT_TRUE(Main::Options().VignetteEnabled);
    EXPECT_EQ(Main::Options().cameraShakeSetting, Options::CameraShakeSetting::Low);
    EXPECT_EQ(Options::Language(), "de");
    MainMenu* menu = Find<MainMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->playButton->GetGameObject()->GetComponentInChildren<UiLabel>(true)->Text(), "Spielen")
        << "the screens read the kept language";
    // Other tests start by expecting English, so the language must not stay German.
    Main::Options().SetLanguage("en");
}

TEST_F(OptionsScreenTest, ChineseAppliedDrawsTheScreensWithTheChineseFonts)
{
    Open();
    Tap(*screen->languageSelector->languagePrev);
    Tap(*screen->languageApply);
    ASSERT_EQ(Options::Language(), "chs");
    RunUntilScene("Options");
    screen = Find<OptionsScreen>();
    // Compares addresses: the reference for "Fonts/Roboto" must resolve to the very font that Load
    // returns for "Fonts/Roboto_chs", and likewise for Georgia.
    for (const char* family : {"Fonts/Roboto", "Fonts/Georgia"})
        EXPECT_EQ(&UiFont::Reference(family)->Resolved(), UiFont::Load(std::string(family) + "_chs").get())
            << family;
    Tap(*screen->backButton);
    RunUntilScene("MainMenu");
    UiLabel* play = Find<MainMenu>()->playButton->GetGameObject()->GetComponentInChildren<UiLabel>(true);
    EXPECT_EQ(play->Text(), "\u5F00\u59CB"); // 开始
    for (char32_t c : DecodeUtf8(play->Text()))
        EXPECT_TRUE(play->font->HasGlyph(c)) << int(c);
    Main::Options().SetLanguage("en");
    // The same reference resolves to the plain font as soon as the language changes, with no scene
    // reload or frame in between.
    EXPECT_EQ(&UiFont::Reference("Fonts/Roboto")->Resolved(), UiFont::Load("Fonts/Roboto").get());
}

TEST_F(OptionsScreenTest, FocusStepsChangeTheVolumeByATenthWithinBounds)
{
    Open();
    Options& o = Main::Options();
    // The control that takes the left and right steps sits on the music toggle's object, not on
    // the slider's.
    ButtonControl* music = screen->musicToggle->GetGameObject()->GetComponent<ButtonControl>();
    ASSERT_NE(music, nullptr);
    // A step up from 0.95 would give 1.05 and is cut to 1.0. The second step starts at the bound
    // and must stay there.
    screen->MusicVolChanged(0.95f);
    music->Horizontal(1.0f);
    EXPECT_FLOAT_EQ(o.musicVol, 1.0f);
    music->Horizontal(1.0f);
    EXPECT_FLOAT_EQ(o.musicVol, 1.0f);
    screen->MusicVolChanged(0.15f);
    music->Horizontal(-1.0f);
    // 0.15 less a tenth is not exactly 0.05 in floating point, hence the tolerance. The next step
    // would reach -0.05 and is held at 0, which also switches the music off.
    EXPECT_NEAR(o.musicVol, 0.05f, 1e-5f);
    EXPECT_TRUE(o.musicEnabled);
    music->Horizontal(-1.0f);
    EXPECT_FLOAT_EQ(o.musicVol, 0.0f);
    EXPECT_FALSE(o.musicEnabled) << "reaching 0 switches the channel off";
    EXPECT_FALSE(screen->musicCheck->GetGameObject()->ActiveSelf());
    // Switching on again leaves the volume at 0 until the slider moves.
    Tap(*screen->musicToggle);
    EXPECT_TRUE(o.musicEnabled);
    EXPECT_FLOAT_EQ(screen->musicSlider->Value(), 0.0f);
}

TEST_F(OptionsScreenTest, QualityBelowFantasticTurnsTheVignetteOffAndDisablesIt)
{
    Open();
    Options& o = Main::Options();
    o.qualitySetting = Options::Quality::Fantastic;
    o.VignetteEnabled = true;
    // The options were written directly, past the screen, so the widgets have to be brought into
    // line by hand.
    screen->UpdateElements();
    EXPECT_TRUE(screen->vignetteToggle->IsEnabled());
    // The quality already set changes nothing.
    screen->ChangeQuality(Options::Quality::Fantastic);
    EXPECT_TRUE(o.VignetteEnabled);
    for (Options::Quality q : {Options::Quality::High, Options::Quality::Low})
    {
        // Both values are set again in each round, because the round before left the vignette off
        // and the quality lowered. Otherwise the vignette check would pass without ChangeQuality
        // doing anything.
        o.VignetteEnabled = true;
        o.qualitySetting = Options::Quality::Fantastic;
        screen->ChangeQuality(q);
        EXPECT_FALSE(o.VignetteEnabled);
        EXPECT_FALSE(screen->vignetteToggle->IsEnabled());
        EXPECT_EQ(screen->vignetteLabel->color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
    // The camera-shake row never shows; its setting stays.
    EXPECT_FALSE(screen->camShakeLabel->GetGameObject()->ActiveInHierarchy());
}

TEST_F(OptionsScreenTest, PickerWrapsAndReadsTheNoteInThePickedLanguage)
{
    Open();
    LanguageSelector* picker = screen->languageSelector.Get();
    EXPECT_EQ(picker->Language(), "en");
    EXPECT_TRUE(log.Contains(LogLevel::Message, "CURRENT_LANG: en"));
    Tap(*picker->languagePrev);
    // English is the first entry and Chinese the last, so one step back wraps to the end and one
    // step forward wraps to the start again.
    EXPECT_EQ(picker->Language(), "chs");
    EXPECT_EQ(picker->languageCurrentLabel->Text(), "Chinese (CN)");
    Tap(*picker->languageNext);
    EXPECT_EQ(picker->Language(), "en");
    EXPECT_EQ(picker->languageApplyLabel->Text(), "Apply the language");
    EXPECT_TRUE(picker->languageApplyLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(picker->languageCantApply->GetGameObject()->ActiveSelf());
}

TEST_F(OptionsScreenTest, ReviewModeShowsAfterTheRevealPresses)
{
    Open();
    ASSERT_FALSE(screen->cheatButton->GetGameObject()->ActiveSelf());
    for (int i = 0; i < OptionsScreen::REVEAL_PRESSES; ++i)
        TapKey(OptionsScreen::REVEAL_KEY);
    // The key presses alone do not show the button. They must be followed by a tap on
    // revealUnlockAll.
    EXPECT_FALSE(screen->cheatButton->GetGameObject()->ActiveSelf());
    Tap(*screen->revealUnlockAll);
    ASSERT_TRUE(screen->cheatButton->GetGameObject()->ActiveSelf());
    Tap(*screen->cheatButton);
    EXPECT_TRUE(Main::PlayerStats().cheatModeActive);
    // The mode can be switched on once from here: the button then stays visible but disabled, with
    // its label changed to say so.
    EXPECT_FALSE(screen->cheatButton->IsEnabled());
    EXPECT_EQ(screen->cheatButton->GetGameObject()->GetComponentInChildren<UiLabel>()->Text(),
              OptionsScreen::REVIEW_MODE_TEXT);
}

TEST_F(OptionsScreenTest, AHeldEscapeLeavesOneScreenOnly)
{
    // Options, then the main menu: the main menu's own Escape would quit.
    Open();
    // No release is queued, so the key stays down while the scene changes and the main menu starts
    // up with it held.
    Input::Global().Queue(InputEvent::KeyDown(Key::Escape));
    Frames(60);
    EXPECT_EQ(world->ActiveScene(), "MainMenu");
    // Would be true if the main menu took the held key for a new press of its own.
    EXPECT_FALSE(AppState::QuitRequested());
    // The key must be seen as released for a frame, or the next KeyDown would not count as a fresh
    // press.
    Input::Global().Queue(InputEvent::KeyUp(Key::Escape));
    Frames(1);
    // The same from the level menu.
    Main::PlayerStats().firstStart = false;
    GoTo(S::LevelMenu);
    Input::Global().Queue(InputEvent::KeyDown(Key::Escape));
    Frames(60);
    EXPECT_EQ(world->ActiveScene(), "MainMenu");
    EXPECT_FALSE(AppState::QuitRequested());
}

} // namespace
} // namespace qg
