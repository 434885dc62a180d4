/*
 * Boots the game into its main menu and works it with taps, an Escape key and, for the statistics
 * window, direct calls. Results are read back from the screen manager, the options, the quit flag,
 * the log and the active state of the panels. Each test calls boot() first, because that fills the
 * menu pointer everything else goes through.
 */
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "game/game_boot.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "engine/app/command_line.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/scene_file.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/app_state.h"
#include "engine/render/components/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_root.h"
#include "tests/support/booted_game.h"
#include "ui/button_handler.h"
#include "ui/main_menu.h"
#include "ui/stats_win.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qg
{
namespace
{

// The game booted from the shipped scenes into the main menu, in a data
// folder of its own.
class MainMenuTest : public test::BootedGame
{
protected:
    void boot()
    {
        Boot();
        menu = Find<MainMenu>();
        ASSERT_NE(menu, nullptr);
    }
    void frames(int n) { Frames(n); }
    void tap(ButtonHandler& button) { Tap(button); }
    // The screen does not change on the tap itself, so thirty frames pass before the current
    // screen is read.
    S screenAfterFade()
    {
        frames(30);
        return Main::ScreenManager().CurrentScreen();
    }

    MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, ButtonsLeadToTheirScreens)
{
    struct Case
    {
        const char* name;
        // A pointer to member lets the table exist before any menu does; it is resolved against
        // the menu of the current boot.
        Ref<ButtonHandler> MainMenu::*button;
        bool firstStart;
        S screen;
    };
    const Case cases[] = {
        {"play, first start", &MainMenu::playButton, true, S::Story},
        {"play", &MainMenu::playButton, false, S::LevelMenu},
        {"forge", &MainMenu::forgeButton, false, S::Forge},
        {"options", &MainMenu::optionsButton, false, S::Options},
        {"credits", &MainMenu::creditsButton, false, S::Credits},
    };
    for (const Case& c : cases)
    {
        // Booting again for each row puts the game back in the main menu, where the button to be
        // tapped is.
        boot();
        ButtonHandler* button = (menu->*c.button).Get();
        ASSERT_NE(button, nullptr) << c.name;
        Main::PlayerStats().firstStart = c.firstStart;
        // Level 5 is a marker: the story row must reset it to 0, while the other rows must leave
        // it at 5.
        Main::ScreenManager().SetSelectedLevel(5);
        // Starting from another scheme means that the Touch expected below can only come from the
        // tap.
        Main::Options().SetInputScheme(InputScheme::MouseAndKeyboard);
        tap(*button);
        EXPECT_EQ(Main::Options().InputScheme(), InputScheme::Touch) << c.name;
        EXPECT_EQ(screenAfterFade(), c.screen) << c.name;
        EXPECT_EQ(Main::ScreenManager().SelectedLevel(), c.screen == S::Story ? 0 : 5) << c.name;
        EXPECT_FALSE(AppState::QuitRequested()) << c.name;
    }
}

TEST_F(MainMenuTest, LabelsComeFromTheGameDataAndExitQuits)
{
    boot();
    auto label = [](const Ref<ButtonHandler>& b)
    { return b->GetGameObject()->GetComponentInChildren<UiLabel>()->Text(); };
    EXPECT_EQ(label(menu->playButton), "Play");
    EXPECT_EQ(label(menu->bottomButton), "Exit");
    EXPECT_FALSE(log.Contains("doesn't exist"));

    tap(*menu->bottomButton);
    EXPECT_TRUE(AppState::QuitRequested());
    // Without clearing the flag, the Escape check below would pass on the request left by the
    // button.
    AppState::ClearQuitRequest();

    // Queuing alone does nothing yet; the frame that follows delivers the key.
    Input::Global().Queue(InputEvent::KeyDown(Key::Escape));
    frames(1);
    EXPECT_TRUE(AppState::QuitRequested());
    EXPECT_EQ(Main::ScreenManager().CurrentScreen(), S::MainMenu);
}

TEST_F(MainMenuTest, StatsWindowTakesThePlaceOfTheMenu)
{
    boot();
    ASSERT_TRUE(menu->statsWin);
    GameObject* window = menu->statsWin->GetGameObject();
    GameObject* panel = menu->menu->GetGameObject();
    EXPECT_FALSE(window->ActiveSelf());
    menu->showStats();
    EXPECT_TRUE(window->ActiveSelf());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "not found"));
    EXPECT_EQ(menu->statsBackButton->GetGameObject()->GetComponentInChildren<UiLabel>()->Text(), "Back");
    menu->hideStats();
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf());
}

} // namespace
} // namespace qg
