/*
 * Checks how a ButtonHandler turns presses, taps, pointer events and focus into callbacks, press
 * numbers and press times, and how a selector and a glyph work with it. Some tests call the
 * handler directly, while the tap test queues touches and lets Frame() deliver them. Input and the
 * time scale are global state, so tests that change them set them back or reset them between
 * cases.
 */
#include "core/records/options.h"
#include "ui/button_alt_control.h"
#include "ui/button_handler.h"
#include "ui_test_fixture.h"

namespace qg::test
{
namespace
{

using ButtonHandlerTest = ScreenFixture;

TEST_F(ButtonHandlerTest, HeldPressChangesStateOnceButRaisesEveryFrame)
{
    ButtonHandler* button = AddButton("Attack", {0, 0, 0});
    int changes = 0;
    int pressEvents = 0;
    button->OnPressed = [&](ButtonHandler& b)
    {
        ++changes;
        EXPECT_EQ(&b, button);
    };
    button->OnPressEvent.Add([&] { ++pressEvents; });
    Frame();

    button->HandleButtonPress(true);
    const int id = button->PressId();
    // The first press and four repeats make five press events, but only one change of state. Time
    // runs from the first press, so four frames of 1/30 s give 4/30.
    for (int i = 0; i < 4; ++i)
    {
        Frame();
        button->HandleButtonPress(true);
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pressEvents, 5);
    EXPECT_EQ(button->PressId(), id);
    EXPECT_NEAR(button->PressTime(), 4.0f / 30.0f, 1e-4f);

    // The release is the second change of state. It clears the time, while the number stays until
    // the next press.
    button->HandleButtonPress(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(button->PressTime(), 0.0f);
    EXPECT_EQ(button->PressId(), id);
}

TEST_F(ButtonHandlerTest, PressesGetConsecutiveNumbersAcrossButtons)
{
    ButtonHandler* a = AddButton("A", {0, 0, 0});
    ButtonHandler* b = AddButton("B", {0, 50, 0});
    a->HandleButtonPress(true);
    b->HandleButtonPress(true);
    // The numbers come from one sequence shared by the buttons: if A gets n, B gets n + 1 and A's
    // second press n + 2. Comparing them with each other keeps the test independent of where the
    // sequence starts.
    EXPECT_EQ(b->PressId(), a->PressId() + 1);
    a->HandleButtonPress(false);
    a->HandleButtonPress(true);
    EXPECT_EQ(a->PressId(), b->PressId() + 1);
}

TEST_F(ButtonHandlerTest, PressTimeCountsScaledTime)
{
    ButtonHandler* button = AddButton("Attack", {0, 0, 0});
    Frame();
    button->HandleButtonPress(true);
    Frame(0.25f);
    EXPECT_NEAR(button->PressTime(), 0.25f, 1e-4f);
    // At scale zero a frame of 0.25 s adds nothing, so the press time stays at 0.25.
    Time::SetTimeScale(0.0f);
    Frame(0.25f);
    EXPECT_NEAR(button->PressTime(), 0.25f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST_F(ButtonHandlerTest, TapClicksAnEnabledButtonOnly)
{
    ButtonHandler* button = AddButton("Play", {0, -40, 0});
    int clicks = 0;
    button->OnClickEvent = [&] { ++clicks; };
    Frame();
    // Touches the button's own position and expects a press between finger down and finger up only
    // if the touch reaches it.
    auto tap = [&](bool reaches)
    {
        Queue(InputEvent::TouchDown(1, Screen(0, -40)));
        Frame();
        EXPECT_EQ(button->IsPressed(), reaches);
        Queue(InputEvent::TouchUp(1, Screen(0, -40)));
        Frame();
        EXPECT_FALSE(button->IsPressed());
    };
    tap(true);
    EXPECT_EQ(clicks, 1);

    // A disabled button keeps its collider off and answers nothing;
    // a click reaching it by code raises nothing either.
    button->SetEnable(false, true);
    tap(false);
    button->OnClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsEnabled());
    // A disabled button can still be selected while alwaysSelectable is set; once that is cleared,
    // being disabled rules it out.
    EXPECT_TRUE(button->IsSelectable());
    button->alwaysSelectable = false;
    EXPECT_FALSE(button->IsSelectable());
}

TEST_F(ButtonHandlerTest, PointerEventsPressOnlyWithTheHotfixSwitch)
{
    ButtonHandler* button = AddButton("Dash", {0, 0, 0});
    auto* image = button->GetGameObject()->GetComponent<UiImageButton>();
    button->OnPress(true);
    button->OnPointerDown();
    EXPECT_TRUE(button->IsPressed());
    button->OnPress(false);
    EXPECT_FALSE(button->IsPressed());

    // With the switch on, OnPress(true) no longer presses. The press comes from OnPointerDown,
    // ends when the pointer leaves, and the image's pressed state follows both.
    button->useHotfixEventSystem = true;
    button->OnPress(true);
    EXPECT_FALSE(button->IsPressed());
    button->OnPointerDown();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_TRUE(image->IsPressed());
    button->OnPointerExit();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(image->IsPressed());
}

TEST_F(ButtonHandlerTest, ControlSchemeOfTheClick)
{
    Input& input = Input::Global();
    struct Case
    {
        const char* name;
        std::vector<InputEvent> events;
        InputScheme expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, InputScheme::None},
        {"touch", {InputEvent::TouchDown(3, {10, 10})}, InputScheme::Touch},
        {"mouse", {InputEvent::MouseDown(0)}, InputScheme::MouseAndKeyboard},
        {"submit key", {InputEvent::KeyDown(Key::Return)}, InputScheme::MouseAndKeyboard},
        {"right mouse", {InputEvent::MouseDown(1)}, InputScheme::None},
        {"gamepad",
         {InputEvent::GamepadAttached(0, "pad"), InputEvent::GamepadButtonDown(0, GamepadButton::A)},
         InputScheme::Gamepad},
    };
    for (const Case& c : cases)
    {
        // Drops what the previous case left held or attached, which could otherwise decide the
        // scheme of this one.
        input.Reset();
        for (const InputEvent& e : c.events)
            input.Queue(e);
        input.Update();
        input.Update(); // held, no longer going down
        // The scheme is compared first, so the case without events never reads events[0]. The
        // submit key shares the scheme but not the event type: held, it still counts and skips
        // this block.
        if (c.expected == InputScheme::MouseAndKeyboard && c.events[0].type == InputEventType::MouseDown)
        {
            // A mouse click counts on its own frames only.
            EXPECT_EQ(ButtonHandler::DetectControlScheme(input), InputScheme::None) << c.name;
            // The held mouse button gave None; the frame of its release gives MouseAndKeyboard,
            // which the check below expects.
            input.Queue(InputEvent::MouseUp(0));
            input.Update();
        }
        EXPECT_EQ(ButtonHandler::DetectControlScheme(input), c.expected) << c.name;
    }
}

TEST_F(ButtonHandlerTest, SelectorPassesFocusAndPressesOn)
{
    ButtonHandler* first = AddButton("First", {-80, 0, 0});
    ButtonHandler* second = AddButton("Second", {80, 0, 0});
    GameObject* o = world.CreateObject("Selector", &root->GetGameObject()->GetTransform());
    auto* selector = o->AddComponent<ButtonSelectorHandler>();
    // The empty entry in the middle keeps its index, so Second is at 2. Focus() passes over it and
    // raises two events for three entries.
    selector->buttons = {Ref<ButtonHandler>(first), Ref<ButtonHandler>(), Ref<ButtonHandler>(second)};
    int focused = 0;
    first->OnFocus.Add([&] { ++focused; });
    second->OnFocus.Add([&] { ++focused; });
    selector->Focus(false);
    EXPECT_EQ(focused, 2);

    int firstClicks = 0;
    int secondClicks = 0;
    first->OnClickEvent = [&] { ++firstClicks; };
    second->OnClickEvent = [&] { ++secondClicks; };
    // Index 1 is the empty entry; -1, 3 and 7 lie outside the three entries. None of them may
    // click anything.
    for (int index : {-1, 1, 3, 7})
        selector->Press(index);
    EXPECT_EQ(firstClicks + secondClicks, 0);
    selector->Press(2);
    selector->Press(0);
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);
}

TEST_F(ButtonHandlerTest, GlyphFollowsFocus)
{
    ButtonHandler* button = AddButton("Play", {0, 0, 0});
    GameObject* g = world.CreateObject("Glyph", &button->GetGameObject()->GetTransform());
    g->GetTransform().SetLocalPosition({30, 0, -2});
    auto* glyph = g->AddComponent<ButtonAltControl>();
    auto* sprite = g->AddComponent<UiSprite>();
    sprite->atlas = atlas;
    sprite->spriteName = "glyph";
    button->altControl.Reset(glyph);
    // With touch controls the glyph's object leaves at once.
    EXPECT_EQ(g->ActiveSelf(), !Options::HasTouchControls);
    // The glyph starts at z -2. Without focus it is transparent and at -2.5, with focus opaque and
    // at -1.5, half a unit to either side.
    Frame();
    EXPECT_EQ(sprite->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(g->GetTransform().LocalPosition().z, -2.5f);
    // No frame runs between this call and the checks, so Focus() and DeFocus() have to update the
    // glyph themselves.
    button->Focus(false);
    EXPECT_EQ(sprite->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(g->GetTransform().LocalPosition().z, -1.5f);
    button->DeFocus();
    EXPECT_EQ(sprite->Alpha(), 0.0f);
}

} // namespace
} // namespace qg::test
