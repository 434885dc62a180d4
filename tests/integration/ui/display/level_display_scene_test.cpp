/*
 * Plays the level scene in simulated time and checks its display: what is shown, where it stands
 * in pixels and how it answers touch and key. The tests let the intro pass with seconds() before
 * they look at the shown display, then reach widgets through Game::IngameGui() or by path under
 * the UI root. Positions go from world space through UiRoot to screen pixels, so boxes of
 * different widgets compare directly. Queued input events travel through an InputSystem to the
 * stick or button, and on to the ControlManager and the hero.
 */
#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/records/character_stats_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "game/game.h"
#include "game/main.h"
#include "integration/units/level_scene_fixture.h"
#include "ui/button_handler.h"
#include "ui/controls/joystick.h"
#include "ui/display/emblem_manager.h"
#include "ui/display/health_bar.h"
#include "ui/display/health_bar_manager.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/movement/control_manager.h"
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
        return root ? root->WorldToScreen(c.GetTransform()->Position()) : Vec2(0.0f);
    }
    // Axis-aligned box in screen pixels, with the origin at the lower left and y growing upwards.
    // It expects min to be at most max on both axes; RectOf sorts the corners for that.
    struct ScreenRect
    {
        Vec2 min, max;
        bool Overlaps(const ScreenRect& o) const
        {
            // The comparisons are strict, so neighbours that share an edge do not overlap: with
            // this box ending at x = 100 and the other starting at x = 100, the second test is 100
            // < 100.
            return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
        }
        bool OnScreen() const
        {
            Vec2 screen = UiRoot::ScreenSize();
            return min.x >= 0 && min.y >= 0 && max.x <= screen.x && max.y <= screen.y;
        }
        Vec2 Size() const { return max - min; }
    };
    // The screen pixels a sprite covers.
    static ScreenRect RectOf(const UiWidget& w)
    {
        UiRoot* root = UiRoot::Find(w.GetTransform());
        if (!root)
            return {};
        Mat4 m = w.GetTransform()->LocalToWorld();
        // Two opposite corners describe the box as long as the widget is not rotated. The fourth
        // component 1 lets the matrix apply its translation as well as its scale.
        Vec2 a = root->WorldToScreen(Vec3(m * Vec4(w.LocalMin(), 0.0f, 1.0f)));
        Vec2 b = root->WorldToScreen(Vec3(m * Vec4(w.LocalMax(), 0.0f, 1.0f)));
        // A negative scale would swap the corners, so each axis is sorted before the box is built.
        return {glm::min(a, b), glm::max(a, b)};
    }
    // The object must carry a UiSprite: the component is dereferenced without a test. Callers
    // check the object itself for null first.
    static ScreenRect RectOf(GameObject& o) { return RectOf(*o.GetComponent<UiSprite>()); }
    // An object of the display by its path under the root.
    GameObject* Display(std::string_view path) const
    {
        // A missing root and a missing path both end in null, so callers can assert on the result.
        GameObject* root = world->Find("UI Root (2D)");
        Transform* t = root ? root->GetTransform().Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
};

// The display starts hidden while its controls, managers and texts are already in place, and
// appears once the intro is over.
TEST_F(LevelDisplayScene, HiddenThroughTheIntroThenShownWithItsControls)
{
    ASSERT_TRUE(Game::IsRunning());
    IngameGui* gui = Game::IngameGui();
    ASSERT_NE(gui, nullptr);
    EXPECT_TRUE(gui->interfaceIsHidden);
    ASSERT_NE(gui->OnScreenJoystick(), nullptr);
    ASSERT_TRUE(gui->actionButton1 && gui->actionButton2 && gui->actionButton3 && gui->pauseButton);
    ASSERT_NE(gui->notificationManager.Get(), nullptr);
    // Compares addresses: the manager found through the display's scope has to be the very one the
    // game hands out.
    EXPECT_EQ(ScopeOf(*gui).Find<ControlManager>().Get(), Game::ControllManager());
    EXPECT_EQ(gui->critText, "Critical!");
    EXPECT_EQ(gui->dodgeText, "Dodged!");
    seconds(2.5f);
    EXPECT_FALSE(gui->interfaceIsHidden) << "the intro's end shows the display";
    EXPECT_EQ(NotificationManager::Instance(), gui->notificationManager.Get());
}

// The portrait and the three bars slide up out of the screen as one while
// the display is hidden (pause, help, options, game over) and come back.
TEST_F(LevelDisplayScene, TheHerosBarsSlideOutAndInWithTheDisplay)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(3.0f);
    IngameGui* gui = Game::IngameGui();
    const char* parts[] = {"TopLeft/HealthBar/Portrait", "TopLeft/HealthBar/BarBackground",
                           "TopLeft/HealthBar/ManaBar/BarBackground",
                           "TopLeft/HealthBar/ExperienceBar/BarBackground"};
    // A fatal assertion needs a function returning void, and in here it leaves just the lambda:
    // the test body goes on after a failed check.
    auto check = [&](bool shown)
    {
        const float top = UiRoot::ScreenSize().y;
        for (const char* path : parts)
        {
            GameObject* o = Display(path);
            ASSERT_NE(o, nullptr) << path;
            ScreenRect r = RectOf(*o);
            // Hidden means the lower edge lies above the screen's top, so no part of the sprite is
            // left in view; a half-finished slide fails.
            if (shown)
                EXPECT_TRUE(r.OnScreen()) << path;
            else
                EXPECT_GT(r.min.y, top) << path << " above the screen";
        }
    };
    check(true);
    gui->HideInterface();
    seconds(1.0f);
    check(false);
    gui->ShowInterface();
    seconds(1.0f);
    check(true);
}

// Points are added to the character's level record and nothing here calls the notice box, so the
// level-up has to reach it by itself.
TEST_F(LevelDisplayScene, ALevelUpShowsItsNotice)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(2.5f);
    NotificationManager* box = Game::IngameGui()->notificationManager.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->MessageVisible());
    Main::CharacterStatsManager().Level().Add(1000);
    EXPECT_TRUE(box->MessageVisible());
    EXPECT_EQ(box->headline->Text(), "[FFBB00]Level up!");
    EXPECT_EQ(box->message->Text(), "");
    seconds(5.5f);
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf()) << "gone after its time-out";
}

// The enemy health bar stands in the scene with its tracker and switches
// itself off on its first frame; nothing shows it in play.
TEST_F(LevelDisplayScene, TheEnemyHealthBarWaitsSwitchedOff)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(2.5f);
    // The true argument makes the search include objects that are switched off, as this bar is by
    // now.
    std::vector<HealthBarManager*> trackers = world->FindObjectsOfType<HealthBarManager>(true);
    ASSERT_EQ(trackers.size(), 1u);
    GameObject* bar = trackers[0]->GetGameObject();
    EXPECT_FALSE(bar->ActiveSelf());
    ASSERT_NE(bar->GetComponent<HealthBar>(), nullptr);
    EXPECT_EQ(bar->GetComponent<HealthBar>()->Manager(), trackers[0]);
    EXPECT_TRUE(trackers[0]->targets.empty());
    EXPECT_NE(Game::IngameGui()->playerHealthBar.Get(), bar->GetComponent<HealthBar>())
        << "the hero's is another";
}

// The developer's invincibility switch says which way it went.
TEST_F(LevelDisplayScene, TogglingInvincibilityShowsItsHeadline)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(2.5f);
    NotificationManager* box = Game::IngameGui()->notificationManager.Get();
    ASSERT_NE(box, nullptr);
    Player* hero = Game::UnitManager()->Hero();
    ASSERT_NE(hero, nullptr);
    // The order matters: the first toggle switches invincibility on and the second off. No time
    // passes in between, so the second headline has to replace the first while the box is still
    // showing.
    for (const char* headline : {"Invincibilty: On", "Invincibilty: Off"})
    {
        hero->ToggleInvincibility();
        EXPECT_TRUE(box->MessageVisible());
        EXPECT_EQ(box->headline->Text(), headline);
        EXPECT_EQ(box->message->Text(), "");
    }
    EXPECT_FALSE(hero->GetGameObject()->GetComponent<Attackable>()->invincible);
}

// A finger on the stick pushed to the right walks the hero to the right of
// the screen; a tap on the attack button reaches the hero's attack hook.
TEST_F(LevelDisplayScene, ATouchOnTheStickSteersTheHeroAndATapReachesTheAttack)
{
    ASSERT_TRUE(Game::IsRunning());
    Input& input = Input::Global();
    // The global input outlives a single test, so it is emptied here and again at the end to keep
    // fingers and keys from carrying over.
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
    // Drops the height from the camera's view direction, leaving the ground direction that points
    // up on the screen. Its right-hand perpendicular is (y, -x): a camera looking along +z gives
    // away = (0, 1) and screenRight = (1, 0).
    Vec2 away = glm::normalize(Vec2(look.x, look.z));
    Vec2 screenRight(away.y, -away.x);

    struct Case
    {
        Vec2 push; // pixels
        Vec2 expected;
    } cases[] = {{{120, 0}, screenRight}, {{0, 120}, away}};
    for (const Case& c : cases)
    {
        Vec3 before = hero->GetTransform()->Position();
        input.Queue(InputEvent::TouchDown(3, centre));
        seconds(0.1f);
        input.Queue(InputEvent::TouchMove(3, centre + c.push));
        seconds(0.6f);
        EXPECT_NEAR(glm::length(stick->CurPosition()), 1.0f, 1e-4f);
        input.Queue(InputEvent::TouchUp(3, centre + c.push));
        seconds(0.2f);
        EXPECT_EQ(stick->CurPosition(), Vec2(0.0f));
        Vec3 moved = hero->GetTransform()->Position() - before;
        // Has to stop the test: the next line normalises this vector, which has no direction at
        // zero length.
        ASSERT_GT(glm::length(Vec2(moved.x, moved.z)), 0.2f) << "the hero did not move";
        // A dot product above 0.7 of two unit vectors allows about 45 degrees of deviation;
        // walking along the other case's axis would give 0 and fail.
        EXPECT_GT(glm::dot(glm::normalize(Vec2(moved.x, moved.z)), c.expected), 0.7f);
    }

    std::vector<bool> attack;
    // The existing delegate is kept and called from the wrapper, so the test records presses while
    // the hero still receives them. It may be empty, hence the check before the call.
    ControlManager::ButtonDelegate heroHook = control->OnAction1Pressed;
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
    // Compares the full list, so a doubled press or a missing release fails as well as a wrong
    // order.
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

// With and without the on-screen controls the compass stands on the screen
// in the lower left, clear of the sticks, the buttons and the emblem slot; it
// slides out downwards.
TEST_F(LevelDisplayScene, TheCompassStandsClearOfTheSticksAndTheEmblemSlot)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(3.0f);
    IngameGui* gui = Game::IngameGui();
    EmblemManager* slot = gui->spellDisplay.Get();
    GameObject* emblem = world->Instantiate(*AssetLibrary::Current()->Get("Gameitems/PowerUps/EmblemOfFire"));
    emblem->GetTransform().SetPosition(Game::UnitManager()->Hero()->GetTransform()->Position());
    seconds(1.5f);
    ASSERT_EQ(slot->StoredCount(), 1u);
    GameObject* container = gui->compassContainer.Get();
    GameObject* ring = Display("CompassContainer/Ring");
    ASSERT_TRUE(container && ring);
    for (bool controls : {false, true})
    {
        gui->UpdateOnScreenControls(controls);
        seconds(0.5f);
        ScreenRect compass = RectOf(*ring);
        EXPECT_TRUE(compass.OnScreen()) << controls;
        Vec2 screen = UiRoot::ScreenSize();
        EXPECT_LT(compass.max.x, screen.x * 0.5f) << "in the left half";
        EXPECT_LT(compass.max.y, screen.y * 0.5f) << "in the lower half";
        // The slot and the two action buttons are compared in both rounds, the stick only while
        // the on-screen controls are on.
        std::vector<GameObject*> others = {slot->slotButtonBG->GetGameObject(),
                                           Display("Right/Attack/Sprite"), Display("Right/Dash/Sprite")};
        if (controls)
            others.push_back(Display("Left/JoystickFixed/Ring"));
        for (GameObject* other : others)
        {
            ASSERT_NE(other, nullptr);
            EXPECT_FALSE(compass.Overlaps(RectOf(*other))) << other->Name() << " with controls " << controls;
        }
    }
    gui->HideInterface();
    // Read after the call but before any time passes, so it is the offset at the start of the
    // slide. An unchanged x at the end means the container moved vertically.
    float x = container->GetComponent<UiAnchor>()->relativeOffset.x;
    seconds(1.0f);
    EXPECT_FLOAT_EQ(container->GetComponent<UiAnchor>()->relativeOffset.x, x) << "straight down";
    EXPECT_LT(RectOf(*ring).max.y, 0.0f) << "below the screen";
}

// The icon of a running emblem buff comes from the display's atlas at that
// sprite's own size, in a row below the bars.
TEST_F(LevelDisplayScene, BuffIconsShowAtTheirSpritesSizeBelowTheBars)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(3.0f);
    IngameGui* gui = Game::IngameGui();
    GameObject* emblem = world->Instantiate(*AssetLibrary::Current()->Get("Gameitems/PowerUps/EmblemOfFire"));
    emblem->GetTransform().SetPosition(Game::UnitManager()->Hero()->GetTransform()->Position());
    seconds(1.5f);
    // Just the press half of a tap is sent: it uses the stored emblem, and the buff this starts
    // brings the icon.
    gui->spellDisplay->TappedSlot(true);
    seconds(0.5f);
    HealthBar* bar = gui->playerHealthBar.Get();
    ASSERT_EQ(bar->buffIcons.size(), 1u);
    UiSprite* icon = bar->buffIcons[0].Get();
    ASSERT_NE(icon->Data(), nullptr) << "the icon's sprite is in its atlas";
    EXPECT_EQ(icon->spriteName, "buffFire");
    UiRoot* root = UiRoot::Find(icon->GetTransform());
    // Turns screen pixels back into interface units, the measure the sprite's own size is compared
    // in.
    Vec2 size = RectOf(*icon).Size() * root->PixelAdjustment();
    // Painted sprites hold more pixels than the interface units they show at.
    const float ppu = icon->Data()->pixelsPerUnit;
    // rect.z and rect.w are the sprite's width and height in texture pixels. At 2 pixels per unit,
    // a sprite 64 pixels wide has to show 32 units wide.
    EXPECT_NEAR(size.x, icon->Data()->rect.z / ppu, 0.01f) << "pixel-perfect";
    EXPECT_NEAR(size.y, icon->Data()->rect.w / ppu, 0.01f);
    EXPECT_LT(size.x, bar->buffIconDistance) << "icons in a row stand apart";
    ScreenRect rect = RectOf(*icon);
    EXPECT_TRUE(rect.OnScreen());
    for (const char* other : {"TopLeft/HealthBar/ManaBar/BarBackground",
                              "TopLeft/HealthBar/ExperienceBar/BarBackground", "TopLeft/HealthBar/Portrait"})
    {
        GameObject* o = Display(other);
        ASSERT_NE(o, nullptr) << other;
        EXPECT_FALSE(rect.Overlaps(RectOf(*o))) << other;
    }
}

} // namespace
} // namespace qg::test
