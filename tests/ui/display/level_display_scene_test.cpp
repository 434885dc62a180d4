/*
 * Plays the level scene past its intro and checks the in-game display against the running game.
 * Time is advanced with seconds(), touches and keys are queued on the global Input, and the
 * outcome is read from the display's controls, the hero's position and the attack hook. A queued
 * event needs a stretch of seconds() before its effect can be checked. The tests that use the
 * display first wait out the intro, since it is hidden until then.
 */
#include "core/records/character_stats_manager.h"
#include "core/startup/game.h"
#include "core/startup/main.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "tests/units/level_scene_fixture.h"
#include "ui/button_handler.h"
#include "ui/controls/joystick.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/hero/control_manager.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

// The shipped level scene's display, played by touch.
class LevelDisplayScene : public LevelScene
{
protected:
    // The screen pixel an object of the display is shown at.
    static Vec2 ScreenPointOf(const Component& c)
    {
        UiRoot* root = UiRoot::Find(c.GetTransform());
        // An object under no root yields (0, 0).
        return root ? root->WorldToScreen(c.GetTransform()->Position()) : Vec2(0.0f);
    }
};

TEST_F(LevelDisplayScene, HiddenThroughTheIntroThenShownWithItsControls)
{
    ASSERT_TRUE(Game::IsRunning());
    IngameGui* gui = Game::IngameGui();
    ASSERT_NE(gui, nullptr);
    EXPECT_TRUE(gui->interfaceIsHidden);
    ASSERT_NE(gui->OnScreenJoystick(), nullptr);
    ASSERT_TRUE(gui->actionButton1 && gui->actionButton2 && gui->actionButton3 && gui->pauseButton);
    ASSERT_NE(gui->notificationManager.Get(), nullptr);
    EXPECT_EQ(gui->links.controlManager, Game::ControllManager());
    EXPECT_EQ(gui->critText, "Critical!");
    EXPECT_EQ(gui->dodgeText, "Dodged!");
    seconds(2.5f);
    EXPECT_FALSE(gui->interfaceIsHidden) << "the intro's end shows the display";
    EXPECT_EQ(NotificationManager::Instance(), gui->notificationManager.Get());
}

TEST_F(LevelDisplayScene, ALevelUpShowsItsNotice)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(2.5f);
    NotificationManager* box = Game::IngameGui()->notificationManager.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->MessageVisible());
    // No time passes between the gain and the check, so the notice has to be up by the time Add
    // returns.
    Main::CharacterStatsManager().Level().Add(1000);
    EXPECT_TRUE(box->MessageVisible());
    EXPECT_EQ(box->headline->Text(), "[FFBB00]Level up!");
    EXPECT_EQ(box->message->Text(), "");
    // The box's own tests find it still waiting at 3.8 seconds and off by 5.1, so 5.5 covers both
    // the wait and the fade-out.
    seconds(5.5f);
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf()) << "gone after its time-out";
}

// A finger on the stick pushed to the right walks the hero to the right of
// the screen; a tap on the attack button reaches the hero's attack hook.
TEST_F(LevelDisplayScene, ATouchOnTheStickSteersTheHeroAndATapReachesTheAttack)
{
    ASSERT_TRUE(Game::IsRunning());
    Input& input = Input::Global();
    // The global input outlives a single test, so leftovers are cleared before the input system is
    // built on it.
    input.Reset();
    InputSystem inputs(*world, input);
    seconds(3.0f);
    IngameGui* gui = Game::IngameGui();
    ControlManager* control = Game::ControllManager();
    Player* hero = Game::UnitManager() ? Game::UnitManager()->Hero() : nullptr;
    ASSERT_TRUE(gui && control && hero);
    Joystick* stick = gui->OnScreenJoystick();
    ASSERT_NE(stick, nullptr);
    Vec2 centre = ScreenPointOf(*stick->joystick.Get());

    GameObject* rig = world->Find("GameplayCam");
    ASSERT_NE(rig, nullptr);
    Vec3 look = rig->GetTransform().Forward();
    // Only the ground part of the view counts, as the hero's movement is compared in x and z. The
    // camera must not look straight down, or there would be no length to normalize.
    Vec2 away = glm::normalize(Vec2(look.x, look.z));
    // A quarter turn clockwise seen from above: away = (0, 1) gives (1, 0).
    Vec2 screenRight(away.y, -away.x);

    struct Case
    {
        Vec2 push; // pixels
        Vec2 expected;
    } cases[] = {{{120, 0}, screenRight}, {{0, 120}, away}};
    // Both rounds use finger 3 and need a centred stick at the start, which the release at the end
    // of the round restores.
    for (const Case& c : cases)
    {
        Vec3 before = hero->GetTransform()->Position();
        input.Queue(InputEvent::TouchDown(3, centre));
        seconds(0.1f);
        input.Queue(InputEvent::TouchMove(3, centre + c.push));
        seconds(0.6f);
        // The push is 120 pixels, yet the stick reports length 1: its position is a share of the
        // full deflection, not a distance in pixels.
        EXPECT_NEAR(glm::length(stick->CurPosition()), 1.0f, 1e-4f);
        input.Queue(InputEvent::TouchUp(3, centre + c.push));
        seconds(0.2f);
        EXPECT_EQ(stick->CurPosition(), Vec2(0.0f));
        Vec3 moved = hero->GetTransform()->Position() - before;
        // This has to stop the test before the next line, because a zero move has no direction to
        // normalize.
        ASSERT_GT(glm::length(Vec2(moved.x, moved.z)), 0.2f) << "the hero did not move";
        // A dot product above 0.7 accepts a heading within about 45 degrees of the expected one.
        EXPECT_GT(glm::dot(glm::normalize(Vec2(moved.x, moved.z)), c.expected), 0.7f);
    }

    std::vector<bool> attack;
    ControlManager::ButtonDelegate heroHook = control->OnAction1Pressed;
    // The hook is wrapped, not replaced: the press is recorded and then passed on, so the hero
    // still receives it.
    control->OnAction1Pressed = [&](bool pressed)
    {
        attack.push_back(pressed);
        if (heroHook)
            heroHook(pressed);
    };
    ButtonHandler* button = gui->actionButton1.Get();
    Vec2 at = ScreenPointOf(*button);
    input.Queue(InputEvent::TouchDown(4, at));
    seconds(0.1f);
    EXPECT_TRUE(button->IsPressed());
    input.Queue(InputEvent::TouchUp(4, at));
    seconds(0.1f);
    EXPECT_EQ(attack, (std::vector<bool>{true, false}));
    int tapId = button->PressId();

    // The attack key works the same button.
    attack.clear();
    input.Queue(InputEvent::KeyDown(Key::J));
    seconds(0.1f);
    input.Queue(InputEvent::KeyUp(Key::J));
    seconds(0.1f);
    EXPECT_EQ(attack, (std::vector<bool>{true, false}));
    EXPECT_GT(button->PressId(), tapId) << "each press takes the next number";
    input.Reset();
}

} // namespace
} // namespace qg::test
