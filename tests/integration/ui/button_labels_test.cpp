// Button captions in every language fit inside their buttons.
#include "core/data/props.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "game/game.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "progression/forge/forge_screen.h"
#include "tests/support/booted_game.h"
#include "ui/button_handler.h"
#include "ui/ingame_gui.h"
#include "ui/windows/pause_win.h"
#include "units/camera/gameplay_cam.h"

#include <cmath>

namespace qg
{
namespace
{

// The x extent of a widget on the screen, in pixels.
std::pair<float, float> screenSpan(const UiWidget& w)
{
    // Takes two opposite corners of the widget's local box through world space to the screen and
    // keeps only their x. A mirrored widget can swap them, so they are sorted: corners landing at
    // 300 and 200 give {200, 300}. The root is looked up from the widget itself, so the widget
    // must sit under one.
    const Transform& t = *w.GetTransform();
    UiRoot* root = UiRoot::Find(w.GetTransform());
    float a = root->WorldToScreen(t.TransformPoint(Vec3(w.LocalMin(), 0.0f))).x;
    float b = root->WorldToScreen(t.TransformPoint(Vec3(w.LocalMax(), 0.0f))).x;
    return {std::min(a, b), std::max(a, b)};
}

// The tests gather every misfit as a line of text and fail once at the end, so one run lists all
// captions to shorten instead of stopping at the first.
class ButtonLabelsTest : public test::BootedGame
{
protected:
    void TearDown() override
    {
        // Puts English back whichever language the loop had reached, also when an ASSERT ended the
        // test early. It comes before the base TearDown, while the booted game is still up.
        Main::Options().SetLanguage("en");
        BootedGame::TearDown();
    }

    static void expectNone(const std::vector<std::string>& faults)
    {
        std::string all;
        for (const std::string& f : faults)
            all += f + "\n";
        EXPECT_TRUE(faults.empty()) << all;
    }

    // Every shown caption wider than the button it sits on.
    void collectOverflows(const std::string& where, std::vector<std::string>& faults)
    {
        for (ButtonHandler* button : world->FindObjectsOfType<ButtonHandler>())
        {
            // The caption is measured against the button's target sprite. A button without one, or
            // with one that is hidden in the hierarchy, has no frame on the screen to fit into and
            // is skipped.
            UiSprite* face = button->Target();
            if (!face || !face->GetGameObject()->ActiveInHierarchy())
                continue;
            auto [left, right] = screenSpan(*face);
            for (UiLabel* label : button->GetGameObject()->GetComponentsInChildren<UiLabel>())
            {
                if (label->Text().empty())
                    continue;
                // On a button from 100 to 200, a caption from 99.5 to 200.8 passes, while one from
                // 98 to 200 is reported as 102 wide on a 100 button. Each side is tested on its
                // own, so a narrow caption that sits off centre is caught as well.
                auto [from, to] = screenSpan(*label);
                // A pixel of slack for rounding; the caption must not reach past the frame.
                if (from < left - 1.0f || to > right + 1.0f)
                    faults.push_back(where + " " + button->GetGameObject()->Name() + ": '" + label->Text() +
                                     "' is " + std::to_string(int(std::lround(to - from))) + " wide on a " +
                                     std::to_string(int(std::lround(right - left))) + " button");
            }
        }
    }
};

TEST_F(ButtonLabelsTest, EveryCaptionFitsItsButtonInEveryLanguage)
{
    Boot();
    std::vector<std::string> faults;
    for (const std::string& code : Props::LANGUAGES)
    {
        // The language is set before the screens are entered, so each one is opened with it
        // already chosen.
        Main::Options().SetLanguage(code);
        // The forge has to stay last: the tab checks after this loop look for the ForgeScreen that
        // its final pass leaves open.
        for (S screen : {S::Options, S::LevelMenu, S::Statistic, S::MainMenu, S::Forge})
        {
            // The statistic follows a level or the story.
            GoTo(screen == S::Statistic ? S::Story : S::MainMenu);
            GoTo(screen);
            collectOverflows(code + " " + ScreenManager::ScreenName(screen), faults);
        }
        // The forge's other tabs.
        ForgeScreen* forge = Find<ForgeScreen>();
        ASSERT_NE(forge, nullptr);
        for (Ref<ButtonHandler> ForgeScreen::*tab :
             {&ForgeScreen::weaponsTab, &ForgeScreen::skillsTab, &ForgeScreen::setsTab})
        {
            // The tabs are walked as member pointers, each read from the forge found above. Two
            // frames pass after the tap before the captions are measured.
            Tap(*(forge->*tab));
            Frames(2);
            collectOverflows(code + " Forge " + (forge->*tab)->GetGameObject()->Name(), faults);
        }
    }
    expectNone(faults);
}

TEST_F(ButtonLabelsTest, EveryCaptionOfTheLevelWindowsFitsInEveryLanguage)
{
    Boot();
    Main::PlayerStats().firstStart = false;
    std::vector<std::string> faults;
    for (const std::string& code : Props::LANGUAGES)
    {
        Main::Options().SetLanguage(code);
        StartLevel(2);
        // Waits for 120 frames at most, so a camera that stays in its cut scene cannot hang the
        // test; the loop then simply goes on.
        for (int i = 0; i < 120 && Game::GameplayCam()->IsInCutScene(); ++i)
            Frames(1); // the intro camera
        PauseWin* pause = Find<IngameGui>()->pauseWin.Get();
        ASSERT_NE(pause, nullptr);
        // Each window the pause window opens, then the pause window itself.
        for (Ref<ButtonHandler> PauseWin::*opens :
             {&PauseWin::helpButton, &PauseWin::optionsWinButton, &PauseWin::backToMenuButton})
        {
            // Each pass starts and ends in the running level. The first Escape opens the pause
            // window and the tap opens one of its windows; the second Escape leads back to the
            // pause window, and the third closes it. Leaving one out would make the next pass's
            // first Escape close a window instead of opening one.
            TapKey(Key::Escape);
            Tap(*(pause->*opens));
            collectOverflows(code + " " + (pause->*opens)->GetGameObject()->Name(), faults);
            TapKey(Key::Escape);
            collectOverflows(code + " pause", faults);
            TapKey(Key::Escape);
        }
    }
    expectNone(faults);
}

} // namespace
} // namespace qg
