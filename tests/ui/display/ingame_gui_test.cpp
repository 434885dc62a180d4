/*
 * Exercises an IngameGui without loading a level scene: the fixture's constructor builds the
 * buttons, sticks, compass holder, message box and windows by hand, hooks them up, then wakes and
 * starts the display. Tests call the display or its button handlers directly and step time with
 * Run or Frame. Presses travel from a button through the display to the ControlManager, whose
 * hooks append to a shared list, while the save link bumps a counter. The display begins hidden,
 * so a test that needs working buttons calls ShowInterface first, and one that looks at a finished
 * slide also runs the time for it.
 */
#include "core/helpers/custom_time.h"
#include "core/records/options.h"
#include "core/records/save_game.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "engine/ui/widgets/ui_image_button.h"
#include "engine/ui/widgets/ui_label.h"
#include "support/test_scope.h"
#include "tests/ui/ui_test_fixture.h"
#include "ui/button_tweener.h"
#include "ui/controls/joystick.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "ui/windows/pause_win.h"
#include "units/movement/control_manager.h"

namespace qg::test
{
namespace
{

// A level display put together as the level scene has it: three action
// buttons and a pause button that slide, both sticks, the compass holder,
// the notification box and the game-over picture; a control manager whose
// action hooks record what reaches them.
class IngameGuiTest : public ScreenFixture
{
protected:
    IngameGuiTest()
    {
        CustomTime::Instance();
        // The display sits on the root object itself, which is why the pop-up test expects copies
        // to have the root's transform as their container.
        gui = root->GetGameObject()->AddComponent<IngameGui>();
        gui->actionButton1.Reset(SlidingButton("Attack", {200, -100, 0}));
        gui->actionButton2.Reset(SlidingButton("Dash", {120, -120, 0}));
        // The emblem button gets no ButtonTweener, so the slide checks leave it out.
        gui->actionButton3.Reset(AddButton("Emblem", {200, -20, 0}));
        gui->pauseButton.Reset(SlidingButton("Pause", {240, 130, 0}));
        gui->joystickFixed.Reset(Stick<JoystickFixed>("Fixed"));
        gui->joystickDetached.Reset(Stick<JoystickDetached>("Detached"));
        GameObject* compass = Add("CompassContainer", Vec3(0.0f));
        auto* anchor = compass->AddComponent<UiAnchor>();
        anchor->side = UiPivot::TopRight;
        compass->AddComponent<ButtonTweener>()->targetPos = {0.2f, -0.4f};
        gui->compassContainer.Reset(compass);
        GameObject* boxObject = Add("Box", Vec3(0.0f), Vec3(1.0f), Add("Notification", {0, 100, 0}));
        box = boxObject->AddComponent<NotificationManager>();
        box->headline.Reset(Add("Headline", Vec3(0.0f), Vec3(18.0f), boxObject)->AddComponent<UiLabel>());
        gui->notificationManager.Reset(box);
        GameObject* over = Add("GameOver", Vec3(0.0f));
        Add("Picture", Vec3(0.0f), {300, 90, 1}, over)->AddComponent<UiSprite>()->atlas = atlas;
        over->SetActive(false);
        gui->gameOverScreen.Reset(over);
        GameObject* pauseObject = Add("Pause", Vec3(0.0f));
        auto* pause = pauseObject->AddComponent<PauseWin>();
        // The window and the display refer to each other: the display opens and closes the window,
        // and the window's closing shows the display again.
        pause->ingameGui.Reset(gui);
        pauseObject->SetActive(false);
        gui->pauseWin.Reset(pause);

        control = Add("Control", Vec3(0.0f))->AddComponent<ControlManager>();
        control->OnAction1Pressed = [this](bool p) { hooks.push_back({1, p}); };
        control->OnAction2Pressed = [this](bool p) { hooks.push_back({2, p}); };
        control->OnAction3Pressed = [this](bool p) { hooks.push_back({3, p}); };
        // Both services are in their scopes before AwakeUnit and StartUnit run below. Options is
        // the fixture's own member, so a test can change a setting there and see the display
        // follow.
        scope.level.Provide<ControlManager>(*control);
        scope.game.Provide<Options>(options);
        gui->links.saveGame = [this] { ++saves; };
        gui->links.levelId = [] { return 2; };
        // The hierarchy is complete before this frame, and the display is woken by hand after it.
        // AwakeUnit comes before StartUnit, the same pair the restart test repeats after Reset.
        Frame();
        gui->AwakeUnit();
        gui->StartUnit();
    }
    // The button stands at its place and tweenX is set before Awake is called by hand. With an x
    // of 200 the tests then find the button at 200 when it is shown and at -200 when it is slid
    // out.
    ButtonHandler* SlidingButton(const char* name, const Vec3& at)
    {
        ButtonHandler* b = AddButton(name, at);
        auto* tween = b->GetGameObject()->AddComponent<ButtonTweener>();
        tween->tweenX = true;
        tween->Awake();
        return b;
    }
    // Builds either kind of stick: T must be a component with a joystick reference that takes a
    // UICircleButton. The touch area and its tip are children of the stick's object, so switching
    // that object off takes the whole stick away.
    template <class T> T* Stick(const char* name)
    {
        GameObject* o = Add(name, Vec3(0.0f));
        GameObject* area = Add("Area", {-200, -80, 0}, Vec3(1.0f), o);
        area->AddComponent<UiBoxCollider>()->size = {100, 100, 0};
        auto* button = area->AddComponent<UICircleButton>();
        button->joystickTip.Reset(Add("Tip", Vec3(0.0f), {30, 30, 1}, area));
        button->joystickTip->AddComponent<UiSprite>()->atlas = atlas;
        auto* stick = o->AddComponent<T>();
        stick->joystick.Reset(button);
        return stick;
    }
    void Run(float seconds)
    {
        // Thirty frames make a second. The added half rounds to the nearest frame, so a product
        // that lands just under a whole number, as 0.1 * 30 might, does not lose a frame.
        for (int i = 0; i < int(seconds * 30.0f + 0.5f); ++i)
            Frame();
    }
    float X(ButtonHandler* b) const { return b->GetTransform()->LocalPosition().x; }

    struct Hook
    {
        int button;
        bool pressed;
        // Lets EXPECT_EQ compare whole lists of hooks, so the order and number of the presses
        // count as well as their content.
        bool operator==(const Hook&) const = default;
    };
    TestScope scope{world};
    SaveGame save;
    // Must stay below save: members are built in the order of their declaration, and this one
    // takes save in its constructor.
    Options options{save};
    IngameGui* gui = nullptr;
    NotificationManager* box = nullptr;
    ControlManager* control = nullptr;
    std::vector<Hook> hooks;
    int saves = 0;
};

TEST_F(IngameGuiTest, StartsHiddenAndSlidesInWhenShown)
{
    EXPECT_TRUE(gui->interfaceIsHidden) << "hidden while the intro camera runs";
    EXPECT_FLOAT_EQ(X(gui->actionButton1.Get()), -200.0f) << "slid out at the start";
    EXPECT_TRUE(gui->OnScreenControlsEnabled());
    EXPECT_TRUE(gui->joystickFixed->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gui->joystickDetached->GetGameObject()->ActiveSelf()) << "one stick at a time";
    EXPECT_EQ(gui->OnScreenJoystick(), gui->joystickFixed.Get());

    // 0.6 seconds is still inside the one-second wait. The next 0.8 bring the total to 1.4, which
    // leaves 0.4 for the slide itself.
    gui->ShowInterface();
    Run(0.6f);
    EXPECT_FLOAT_EQ(X(gui->actionButton1.Get()), -200.0f) << "the first slide waits a second";
    Run(0.8f);
    EXPECT_FLOAT_EQ(X(gui->actionButton1.Get()), 200.0f);
    EXPECT_FLOAT_EQ(X(gui->actionButton2.Get()), 120.0f);
    EXPECT_FLOAT_EQ(X(gui->pauseButton.Get()), 240.0f);

    // Showing twice or hiding twice changes nothing; the second hide does
    // not restart the slide.
    gui->ShowInterface();
    EXPECT_FALSE(gui->actionButton1->GetGameObject()->GetComponent<ButtonTweener>()->TweeningIn());
    gui->HideInterface();
    Run(0.1f);
    float partWay = X(gui->actionButton1.Get());
    gui->HideInterface();
    Run(0.1f);
    // Had the second hide restarted the slide from 200, another 0.1 seconds would only bring x
    // back to partWay; the strict comparison tells the two apart.
    EXPECT_LT(X(gui->actionButton1.Get()), partWay);
    Run(0.3f);
    EXPECT_FLOAT_EQ(X(gui->actionButton1.Get()), -200.0f);
}

TEST_F(IngameGuiTest, ActionButtonsReachTheHeroOnlyWhileShown)
{
    gui->ShowInterface();
    Run(1.5f);
    ButtonHandler* attack = gui->actionButton1.Get();
    // The handler is called directly, with no pointer or collider involved. Press and release each
    // make an entry of their own.
    attack->HandleButtonPress(true);
    attack->HandleButtonPress(false);
    gui->actionButton2->HandleButtonPress(true);
    gui->actionButton3->HandleButtonPress(true);
    EXPECT_EQ(hooks, (std::vector<Hook>{{1, true}, {1, false}, {2, true}, {3, true}}));

    // Held through the hide: the release reaches nothing, nor does a new press.
    hooks.clear();
    gui->HideInterface();
    gui->actionButton2->HandleButtonPress(false);
    attack->HandleButtonPress(true);
    EXPECT_TRUE(hooks.empty());
}

// A restart in place wakes the display again: every handler is assigned
// anew, none doubled, and it starts hidden again.
TEST_F(IngameGuiTest, ARestartInPlaceWiresEachButtonOnce)
{
    gui->ShowInterface();
    gui->Reset();
    EXPECT_TRUE(gui->interfaceIsHidden);
    gui->AwakeUnit();
    gui->StartUnit();
    gui->ShowInterface();
    // No time runs after the show: a press counts as soon as the interface is shown, even if the
    // button has not finished sliding. A handler wired twice would add a second entry to the list.
    gui->actionButton1->HandleButtonPress(true);
    gui->pauseButton->OnClick();
    EXPECT_EQ(hooks, (std::vector<Hook>{{1, true}}));
    EXPECT_EQ(saves, 1);
}

// The display sets the pause window's closing to showing itself again: a
// handler there before its start is replaced.
TEST_F(IngameGuiTest, ThePauseWindowsClosingOnlyShowsTheDisplay)
{
    int earlier = 0;
    gui->pauseWin->OnClose.Add([&] { ++earlier; });
    // The fixture has already started the display once. Starting it again drops the handler added
    // above, while the one added below joins the display's own.
    gui->StartUnit();
    int shown = 0;
    gui->pauseWin->OnClose.Add([&] { ++shown; });
    gui->HideInterface();
    // The display has been hidden since the fixture started it, so the flag checked below can turn
    // false only through the handler that runs on this close.
    gui->pauseWin->Close();
    EXPECT_EQ(earlier, 0) << "replaced";
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(gui->interfaceIsHidden);
}

TEST_F(IngameGuiTest, PauseTogglesAndSavesOnlyWhenItPauses)
{
    gui->ShowInterface();
    Run(1.5f);
    // One click does three things: it pauses, saves and hides the display. The count of 1 must
    // then survive the resume.
    gui->pauseButton->OnClick();
    EXPECT_TRUE(gui->pauseWin->IsPaused());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(gui->interfaceIsHidden);
    // Pressed again while open and paused: resumes, no save, the window's
    // close shows the display.
    gui->ClickedPause();
    EXPECT_FALSE(gui->pauseWin->IsPaused());
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(gui->interfaceIsHidden);
}

TEST_F(IngameGuiTest, TheNextShowUsesTheStickTheSettingNames)
{
    gui->ShowInterface();
    // The hide is needed because showing a display that is already shown changes nothing; the
    // setting is picked up on the way from hidden to shown.
    gui->HideInterface();
    options.analogStickIsFixed = false;
    gui->ShowInterface();
    EXPECT_FALSE(gui->joystickFixed->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(gui->joystickDetached->GetGameObject()->ActiveSelf());
    EXPECT_EQ(gui->OnScreenJoystick(), gui->joystickDetached.Get());
}

TEST_F(IngameGuiTest, OnScreenControlsSwitchTheButtonSpritesAndMoveTheCompass)
{
    struct Case
    {
        bool enable;
        Vec2 compass;
    };
    // Off comes first because the fixture starts with the controls on, so each of the two calls
    // makes a real change.
    for (const Case& c :
         {Case{false, IngameGui::COMPASS_WITHOUT_CONTROLS}, Case{true, IngameGui::COMPASS_WITH_CONTROLS}})
    {
        gui->UpdateOnScreenControls(c.enable);
        EXPECT_EQ(gui->compassContainer->GetComponent<UiAnchor>()->relativeOffset, c.compass);
        EXPECT_EQ(gui->compassContainer->GetComponent<ButtonTweener>()->startPos, c.compass)
            << "the compass slides in to its new place";
        // The fixture gave the tweener a target x of 0.2. The call has to replace it with the x of
        // the new place, or the compass would also move sideways as it slides out.
        EXPECT_EQ(gui->compassContainer->GetComponent<ButtonTweener>()->targetPos.x, c.compass.x)
            << "and out straight down";
        EXPECT_EQ(gui->actionButton1->Target()->Enabled(), c.enable);
        EXPECT_EQ(gui->actionButton2->Target()->Enabled(), c.enable);
        EXPECT_TRUE(gui->actionButton3->Target()->Enabled()) << "the emblem button is the emblem slot's";
        // The fixed stick follows the flag because it is the one the default setting selects.
        EXPECT_EQ(gui->joystickFixed->GetGameObject()->ActiveSelf(), c.enable);
    }
}

TEST_F(IngameGuiTest, TheEmblemShowsOnTheAttackButtonButNotWhilePressed)
{
    UiImageButton* image = gui->actionButton1->GetGameObject()->GetComponent<UiImageButton>();
    gui->ActivateEmblem("fire");
    // The sprite on display changes at once, not at the next hover or press. The name is the
    // prefix buttonEmblem_ followed by the emblem's own name, here fire.
    EXPECT_EQ(gui->actionButton1->Target()->spriteName, "buttonEmblem_fire");
    EXPECT_EQ(image->normalSprite, "buttonEmblem_fire");
    EXPECT_EQ(image->hoverSprite, "buttonEmblem_fire");
    EXPECT_EQ(image->pressedSprite, "buttonDark");
    gui->DeactivateEmblem();
    EXPECT_EQ(image->normalSprite, "buttonAttack");
}

TEST_F(IngameGuiTest, TheGameOverPictureGrowsInFromThreeTimesItsSize)
{
    gui->ShowInterface();
    Run(1.5f);
    // Slow motion shows which clock the tween follows: on game time the 0.21 seconds run below
    // would count as little more than 0.05, and the picture would still be large.
    Time::SetTimeScale(0.25f); // the death's slow motion
    gui->ShowGameOverScreen();
    GameObject* over = gui->gameOverScreen.Get();
    EXPECT_TRUE(over->ActiveSelf());
    EXPECT_TRUE(gui->interfaceIsHidden);
    EXPECT_EQ(over->GetTransform().LocalScale(), Vec3(3.0f));
    Frame(); // the tween's time starts with its first frame
    Frame(0.1f);
    float half = over->GetTransform().LocalScale().x;
    EXPECT_GT(half, 1.0f);
    EXPECT_LT(half, 3.0f);
    // Takes the total to 0.21 seconds, just past the end of the tween, so the scale can be
    // compared exactly with 1.
    Frame(0.11f);
    EXPECT_EQ(over->GetTransform().LocalScale(), Vec3(1.0f)) << "0.2 seconds of real time";
}

// Interface units per pixel in floating point: 320 / 720, not 0.
TEST_F(IngameGuiTest, TheAspectRatioKeepsItsFraction)
{
    EXPECT_FLOAT_EQ(gui->aspectRatio, 320.0f / 720.0f);
}

// A pop-up template copied under the display, told its text and the
// target's place at this moment.
struct RisingText : public Component, public PopupText
{
    QG_COMPONENT(RisingText)
    void showText(const std::string& text, Transform& container, const Vec3& at, Camera*,
                  float aspect) override
    {
        // Only records the arguments for the test to compare; the camera is ignored.
        shown = text;
        parent = &container;
        where = at;
        ratio = aspect;
    }
    std::string shown;
    Transform* parent = nullptr;
    Vec3 where{0.0f};
    float ratio = 0.0f;
};

TEST_F(IngameGuiTest, APopupIsACopyOfItsTemplateOverTheTarget)
{
    // The template is created in the world and not under the interface root, so the search below
    // the root finds copies alone.
    GameObject* popup = world.CreateObject("PopupGold");
    popup->AddComponent<RisingText>();
    popup->SetActive(false);
    GameObject* target = world.CreateObject("Coin");
    target->GetTransform().SetPosition({4, 0, -2});
    gui->showPopup(*popup, target->GetTransform(), "25");
    // An empty text shows that showText was called on the copy and not on the template.
    EXPECT_TRUE(popup->GetComponent<RisingText>()->shown.empty()) << "the template stays as it was";
    std::vector<RisingText*> copies = root->GetGameObject()->GetComponentsInChildren<RisingText>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->shown, "25");
    EXPECT_EQ(copies[0]->parent, root->GetTransform());
    EXPECT_EQ(copies[0]->where, Vec3(4, 0, -2));
    EXPECT_FLOAT_EQ(copies[0]->ratio, gui->aspectRatio);
}

TEST_F(IngameGuiTest, TheBoxComesBackAfterAPauseOnlyWithItsMessage)
{
    gui->ShowInterface();
    box->ShowMessage("Level up!", "");
    // Called directly, since this toggles: the first call pauses and hides the box, the second
    // resumes. No frames run in between, so the message has had no time to run out.
    gui->ClickedPause();
    EXPECT_FALSE(box->GetGameObject()->ActiveSelf());
    gui->ClickedPause();
    EXPECT_TRUE(box->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace qg::test
