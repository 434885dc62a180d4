// Every screen of the game, in every language, laid out without overlapping
// captions, captions past their faces, faint captions or crowded buttons.
#include "core/data/props.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "engine/ui/check/ui_layout_check.h"
#include "engine/ui/widgets/ui_label.h"
#include "game/game.h"
#include "progression/chest/chest_pick.h"
#include "progression/chest/chest_pick_rewards.h"
#include "progression/forge/forge_screen.h"
#include "tests/support/booted_game.h"
#include "ui/display/combo_display.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "ui/loading_screen.h"
#include "ui/screens/statistic_screen.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/windows/help_screen.h"
#include "ui/windows/pause_win.h"
#include "ui/windows/quit_dialogue.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/combo_counter.h"

#include <algorithm>

namespace qg
{
namespace
{

class ScreenLayoutTest : public test::BootedGame
{
protected:
    void TearDown() override
    {
        Main::Options().SetLanguage("en");
        BootedGame::TearDown();
    }

    // The screen as the last frame drew it, once its tweens are over; the
    // caption named must be among those checked (the screen is really up).
    void Check(const std::string& where, const UiLabel* shows = nullptr, int settle = 15)
    {
        Frames(settle);
        UiLayoutReport report = CheckUiLayout(*world);
        for (const UiLayoutFault& f : report.faults)
            faults += language + " " + where + ": " + UiLayoutFaultName(f.kind) + ": " + f.message + "\n";
        if (report.captions.empty() || (shows && std::find(report.captions.begin(), report.captions.end(),
                                                           shows) == report.captions.end()))
            faults += language + " " + where + ": not shown\n";
    }
    void Language(const std::string& code)
    {
        language = code;
        Main::Options().SetLanguage(code);
    }
    void IntoLevel(int level)
    {
        StartLevel(level, 7);
        for (int i = 0; i < 150 && Game::GameplayCam()->IsInCutScene(); ++i)
            Frames(1); // the intro camera
    }

    std::string language;
    std::string faults;
};

TEST_F(ScreenLayoutTest, TheMenuScreensInEveryLanguage)
{
    Boot();
    Main::PlayerStats().firstStart = false;
    for (const std::string& code : Props::LANGUAGES)
    {
        Language(code);
        for (S screen : {S::MainMenu, S::LevelMenu, S::Options, S::Credits, S::Story, S::Statistic})
        {
            // The statistic follows the story; the rest are reached from the main menu.
            if (screen != S::Statistic)
                GoTo(S::MainMenu);
            GoTo(screen);
            Check(ScreenManager::ScreenName(screen));
        }
        // The statistic's rows all out, under the news of each level a win unlocks,
        // with its name or with the runes it still needs.
        PlayerStats& stats = Main::PlayerStats();
        Tap(*Find<StatisticScreen>()->skipButton);
        Statistic won;
        won.unlockedNewLevel = true;
        const PlayerStats before = stats;
        for (int runes : {0, 99})
            for (int level = 2; level <= 13; ++level)
            {
                stats.unlockedLevel = level;
                stats.runeFragments = runes;
                NotificationManager::Instance()->ShowMessage(
                    StatisticScreen::LevelUnlockedNotification(won, stats, Main::XPath()), "");
                Check("Statistic news of level " + std::to_string(level) + " with " + std::to_string(runes) +
                      " runes");
            }
        stats.unlockedLevel = before.unlockedLevel;
        stats.runeFragments = before.runeFragments;
        // The level menu again with every act open.
        stats.unlockedLevel = 14;
        GoTo(S::MainMenu);
        GoTo(S::LevelMenu);
        Check("LevelMenu open");
        stats.unlockedLevel = 0;
        // The chest pick follows a level: its scene alone, as the screen flow loads it.
        GoTo(S::MainMenu);
        world->LoadScene("ChestPick");
        RunUntilScene("ChestPick");
        Check("ChestPick");
        // Its news of a rune fragment found, below the cards.
        Find<ChestPick>()->ShowNotification(ChestPickRewards::RuneNotice(Main::XPath(), stats));
        Check("ChestPick news");
        world->LoadScene("MainMenu");
        RunUntilScene("MainMenu");
        // The forge's tabs with nothing affordable, then with gold for everything.
        for (int money : {0, 1000000})
        {
            stats.money = money;
            GoTo(S::MainMenu);
            GoTo(S::Forge);
            ForgeScreen* forge = Find<ForgeScreen>();
            ASSERT_NE(forge, nullptr);
            for (Ref<ButtonHandler> ForgeScreen::*tab : {&ForgeScreen::characterTab, &ForgeScreen::weaponsTab,
                                                         &ForgeScreen::skillsTab, &ForgeScreen::setsTab})
            {
                Tap(*(forge->*tab));
                Check("Forge " + (forge->*tab)->GetGameObject()->Name() + " with " + std::to_string(money));
            }
        }
        stats.money = 0;
    }
    EXPECT_EQ(faults, "");
}

TEST_F(ScreenLayoutTest, TheLevelAndItsWindowsInEveryLanguage)
{
    Boot();
    Main::PlayerStats().firstStart = false;
    for (const std::string& code : Props::LANGUAGES)
    {
        Language(code);
        // The loading screen while the level builds.
        Game::OverwriteSeed(7);
        Main::ScreenManager().SetSelectedLevel(2);
        GoTo(S::LevelMenu);
        Main::ScreenManager().ChangeScreen(S::Game);
        LoadingScreen* loading = nullptr;
        for (int i = 0; i < 600 && !loading; ++i)
        {
            Frames(1);
            loading = Find<LoadingScreen>();
        }
        ASSERT_NE(loading, nullptr);
        Check("loading", loading->labelActName.Get(), 1);
        for (int i = 0; i < 600 && !Game::IsRunning(); ++i)
            Frames(1);
        ASSERT_TRUE(Game::IsRunning());
        for (int i = 0; i < 150 && Game::GameplayCam()->IsInCutScene(); ++i)
            Frames(1);
        // A long combo on the display, as the hero's hits raise it, once it has popped up.
        ComboCounter* combo = Find<ComboCounter>();
        ASSERT_NE(combo, nullptr);
        combo->IncreaseCombo(ComboCounter::combosBerserk + 2);
        IngameGui* gui = Find<IngameGui>();
        Check("fight", gui->comboDisplay->descriptionLabel.Get(), 20);

        PauseWin* pause = gui->pauseWin.Get();
        ASSERT_NE(pause, nullptr);
        TapKey(Key::Escape);
        Check("pause", pause->resumeButton->GetGameObject()->GetComponentInChildren<UiLabel>());
        Tap(*pause->helpButton);
        HelpScreen* help = world->FindObjectOfType<HelpScreen>(true);
        ASSERT_NE(help, nullptr);
        struct Tab
        {
            Ref<ButtonHandler> HelpScreen::*button;
            Ref<UiLabel> HelpScreen::*headline;
        };
        for (Tab tab : {Tab{&HelpScreen::comboButton, &HelpScreen::comboHeadline},
                        Tab{&HelpScreen::skillsButton, &HelpScreen::skillsHeadline},
                        Tab{&HelpScreen::generalButton, &HelpScreen::generalHeadline}})
        {
            Tap(*(help->*tab.button));
            // The sheet scrolls in real time: the game is paused.
            Check("help " + (help->*tab.button)->GetGameObject()->Name(), (help->*tab.headline).Get(), 90);
        }
        TapKey(Key::Escape);
        Tap(*pause->backToMenuButton);
        QuitDialogue* quit = world->FindObjectOfType<QuitDialogue>(true);
        ASSERT_NE(quit, nullptr);
        Check("quit", quit->bodyText.Get());
        TapKey(Key::Escape);
        TapKey(Key::Escape);
    }
    EXPECT_EQ(faults, "");
}

TEST_F(ScreenLayoutTest, TheTutorialPanelInEveryLanguage)
{
    Boot();
    for (const std::string& code : Props::LANGUAGES)
    {
        Language(code);
        IntoLevel(0);
        TutorialController* panel = Find<IngameGui>()->tutorialController.Get();
        ASSERT_NE(panel, nullptr);
        panel->TutorialAttack();
        Check("tutorial", panel->headline.Get());
    }
    EXPECT_EQ(faults, "");
}

} // namespace
} // namespace qg
