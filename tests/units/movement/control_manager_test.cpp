/*
 * Feeds queued input events to a ControlManager frame by frame and records what it hands on:
 * steering directions, presses and releases of the three action buttons, pauses, skipped cutscenes
 * and changes of the input scheme. The fixture replaces the level around the manager with small
 * callbacks that write to its lists and counters. Keys and buttons stay down from one frame to the
 * next until an up event or a reset, so tests over several cases reset the input first. The last
 * test runs the same path from a parsed script through a stepping world.
 */
#include "core/records/options.h"
#include "core/records/save_game.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "units/movement/control_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace qg;

namespace
{
// Half the square root of two, the size of each component of a diagonal of length one.
constexpr float H = 0.70710678f;

// One call to an action button: its index from 0 to 2, and true for a press or false for a
// release. The defaulted comparison lets whole lists be checked in one go, order included.
struct Press
{
    int button;
    bool pressed;
    bool operator==(const Press&) const = default;
};

// A control manager on its own input and settings, with the level display,
// camera and hero it talks to recorded.
class ControlFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = world.CreateObject("Game");
        control = object->AddComponent<ControlManager>();
        control->input = &input;
        control->options = &options;
        control->OnControldDirChanged = [this](Vec2 d) { directions.push_back(d); };
        control->links.joystickPosition = [this] { return stick; };
        // Each callback keeps its own copy of b; a reference would be dead by the time a button is
        // pressed.
        for (int b = 0; b < 3; ++b)
            control->links.actionButtons[size_t(b)] = [this, b](bool pressed) {
                presses.push_back({b, pressed});
            };
        control->links.clickedPause = [this] { ++pauses; };
        control->links.inCutscene = [this] { return cutscene; };
        control->links.skipCutscene = [this] { ++skips; };
        options.inputSchemeChanged.Add([this] { ++schemeChanges; });
        // Started last, when the input, the options and the callbacks it may use are in place.
        control->StartUnit();
    }

    // One frame: the events reach the input, then the control manager runs.
    void frame(std::vector<InputEvent> events = {})
    {
        // The list is the function's own copy, so its events can be moved into the queue.
        for (auto& e : events)
            input.Queue(std::move(e));
        // The queue has to be taken in before the manager runs, or it would react to each event a
        // frame late. A call without events still runs a full frame with whatever is held down.
        input.Update();
        control->UpdateUnit();
    }

    // The pad events in these tests carry the same id, 5, and attaching takes a frame of its own
    // so the pad is known before its first button or stick event.
    void attachPad() { frame({InputEvent::GamepadAttached(5, "pad")}); }

    World world;
    GameObject* object = nullptr;
    ControlManager* control = nullptr;
    Input input;
    SaveGame save;
    Options options{save};
    Vec2 stick{0.0f};
    bool cutscene = false;
    std::vector<Vec2> directions;
    std::vector<Press> presses;
    int pauses = 0, skips = 0, schemeChanges = 0;
};

// Compares with a small tolerance, as turned and normalised directions carry rounding errors; a
// zero direction is compared exactly in several tests instead.
void expectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << "x of (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << "y of (" << actual.x << ", " << actual.y << ")";
}
} // namespace

TEST_F(ControlFixture, SchemeFollowsTheInputOfTheFrame)
{
    struct Case
    {
        const char* what;
        InputScheme before;
        std::vector<InputEvent> events;
        bool mouseIsTouch;
        InputScheme after;
    };
    // A few rows settle which input wins. A finger beats a key pressed in the same frame; A and D
    // together cancel out, so they count as no steering and leave the scheme alone; a strike key
    // by itself changes nothing either; and the left mouse button counts as touch or mouse
    // depending on mouseIsTouch.
    const Case cases[] = {
        {"finger",
         InputScheme::MouseAndKeyboard,
         {InputEvent::TouchDown(0, {5, 5})},
         true,
         InputScheme::Touch},
        {"finger and key",
         InputScheme::Gamepad,
         {InputEvent::TouchDown(0, {5, 5}), InputEvent::KeyDown(Key::D)},
         true,
         InputScheme::Touch},
        {"pad button",
         InputScheme::Touch,
         {InputEvent::GamepadButtonDown(5, GamepadButton::Y)},
         true,
         InputScheme::Gamepad},
        {"pad stick",
         InputScheme::Touch,
         {InputEvent::GamepadStick(5, {0.0f, -0.8f})},
         true,
         InputScheme::Gamepad},
        {"pad drift in the dead zone",
         InputScheme::Touch,
         {InputEvent::GamepadStick(5, {0.1f, 0.1f})},
         true,
         InputScheme::Touch},
        {"key A", InputScheme::Touch, {InputEvent::KeyDown(Key::A)}, true, InputScheme::MouseAndKeyboard},
        {"arrow up",
         InputScheme::Gamepad,
         {InputEvent::KeyDown(Key::Up)},
         true,
         InputScheme::MouseAndKeyboard},
        {"both horizontal keys",
         InputScheme::Touch,
         {InputEvent::KeyDown(Key::A), InputEvent::KeyDown(Key::D)},
         true,
         InputScheme::Touch},
        {"right button", InputScheme::Touch, {InputEvent::MouseDown(1)}, true, InputScheme::MouseAndKeyboard},
        {"middle button",
         InputScheme::Touch,
         {InputEvent::MouseDown(2)},
         true,
         InputScheme::MouseAndKeyboard},
        {"left button as a finger",
         InputScheme::MouseAndKeyboard,
         {InputEvent::MouseDown(0)},
         true,
         InputScheme::Touch},
        {"left button without touch controls",
         InputScheme::Touch,
         {InputEvent::MouseDown(0)},
         false,
         InputScheme::MouseAndKeyboard},
        {"strike key alone", InputScheme::Touch, {InputEvent::KeyDown(Key::J)}, true, InputScheme::Touch},
        {"nothing", InputScheme::Gamepad, {}, true, InputScheme::Gamepad},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        input.Reset();
        input.SetMouseActsAsTouch(c.mouseIsTouch);
        // The pad is attached again after each reset. Its frame runs the manager too, so the
        // starting scheme is set only afterwards.
        attachPad();
        options.SetInputScheme(c.before);
        // Setting the starting scheme may itself have been counted, so the counter is cleared
        // right before the frame under test.
        schemeChanges = 0;
        frame(c.events);
        EXPECT_EQ(options.InputScheme(), c.after);
        // The change is announced once when the scheme differs and not at all when it stays the
        // same.
        EXPECT_EQ(schemeChanges, c.before == c.after ? 0 : 1);
    }
}

// With x for right, y for up and the offset (a, b), the expected values follow (x*a + y*b, y*a -
// x*b). For Up and Right with the offset (H, -H), the keys give (H, H), so the result is (H*H -
// H*H, H*H + H*H) = (0, 1). Two keys together steer no faster than one.
TEST_F(ControlFixture, KeysSteerTurnedToTheCamera)
{
    struct Case
    {
        std::vector<Key> keys;
        Vec2 offset;
        Vec2 expected;
    };
    const Vec2 straight(0.0f, 1.0f), turned(H, -H);
    const Case cases[] = {
        {{Key::W}, straight, {1, 0}},
        {{Key::S}, straight, {-1, 0}},
        {{Key::D}, straight, {0, -1}},
        {{Key::A}, straight, {0, 1}},
        {{Key::W, Key::D}, straight, {H, -H}},
        {{Key::W}, turned, {-H, H}},
        {{Key::D}, turned, {H, H}},
        {{Key::A}, turned, {-H, -H}},
        {{Key::S}, turned, {H, -H}},
        {{Key::Up, Key::Right}, turned, {0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(KeyName(c.keys.front())) + (c.offset == turned ? " turned" : ""));
        input.Reset();
        control->camRotationOffset = c.offset;
        directions.clear();
        std::vector<InputEvent> events;
        for (Key k : c.keys)
            events.push_back(InputEvent::KeyDown(k));
        frame(events);
        ASSERT_EQ(directions.size(), 1u);
        expectNear(directions[0], c.expected);
        std::vector<InputEvent> release;
        for (Key k : c.keys)
            release.push_back(InputEvent::KeyUp(k));
        frame(release);
        ASSERT_EQ(directions.size(), 2u);
        // Letting go hands on an exact zero, since nothing is left to turn or scale.
        EXPECT_EQ(directions[1], Vec2(0.0f));
    }
}

// The ray is cut with the level plane at the hero's height, and the direction runs from the hero
// to that point. The slanted ray falls 10 units from 11.5 to 1.5 while moving 5 along x, so it
// meets the plane at (5, 1.5, 0); less the hero that is (3, 0, -3), which becomes (H, -H). Rays
// that never reach the plane going forward give zero.
TEST_F(ControlFixture, MouseSteersTowardsItsPointOnTheHerosGround)
{
    struct Case
    {
        const char* what;
        Ray ray;
        bool held;
        Vec2 expected;
    };
    const Vec3 hero(2.0f, 1.5f, 3.0f);
    const Case cases[] = {
        {"straight down", Ray({5, 10, 3}, {0, -1, 0}), true, {1, 0}},
        {"slanted", Ray({0, 11.5f, 0}, {1, -2, 0}), true, {H, -H}},
        {"from below", Ray({2, 0, 3}, {0, 1, 1}), true, {0, 1}},
        {"onto the hero", Ray({2, 5, 3}, {0, -1, 0}), true, {0, 0}},
        {"parallel", Ray({0, 1.5f, 0}, {1, 0, 0}), true, {0, 0}},
        {"away from the ground", Ray({0, 5, 0}, {0, 1, 0}), true, {0, 0}},
        {"button up", Ray({5, 10, 3}, {0, -1, 0}), false, {0, 0}},
    };
    control->useMouseForMovement = true;
    control->camRotationOffset = Vec2(H, -H); // the mouse direction is not turned
    control->links.heroPosition = [&] { return std::optional<Vec3>(hero); };
    Vec2 asked(-1.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        input.Reset();
        options.SetInputScheme(InputScheme::MouseAndKeyboard);
        // Only a changed direction is handed on. This value matches no expected result, so the
        // cases that end in zero are reported too and can be checked.
        control->lastDirection = Vec2(9.0f);
        control->links.screenPointToRay = [&](Vec2 p)
        {
            asked = p;
            return std::optional<Ray>(c.ray);
        };
        directions.clear();
        std::vector<InputEvent> events = {InputEvent::MouseMove({320, 200})};
        if (c.held)
            events.push_back(InputEvent::MouseDown(0));
        frame(events);
        ASSERT_EQ(directions.size(), 1u);
        expectNear(directions[0], c.expected);
        if (c.held)
        {
            // The ray is asked for at the mouse position itself; with the button up the test
            // leaves open whether it is asked for at all.
            EXPECT_EQ(asked, Vec2(320, 200));
        }
    }
    presses.clear();
    // No button is down after the last case, so this counts as a new press.
    frame({InputEvent::MouseDown(1)});
    EXPECT_EQ(presses, (std::vector<Press>{{0, true}})) << "the right button strikes";
}

// When the mouse does not steer, left is action button 0 and right is 1. When it does, the left
// button is taken by steering and the right one moves to button 0.
TEST_F(ControlFixture, MouseButtonsStrikeAndDashByTheSteeringOption)
{
    struct Case
    {
        bool mouseSteers;
        int mouseButton;
        std::vector<Press> expected;
    };
    const Case cases[] = {
        {false, 0, {{0, true}, {0, false}}},
        {false, 1, {{1, true}, {1, false}}},
        {false, 2, {}},
        {true, 0, {}},
        {true, 1, {{0, true}, {0, false}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mouseButton) + (c.mouseSteers ? " steering" : ""));
        input.Reset();
        control->useMouseForMovement = c.mouseSteers;
        options.SetInputScheme(InputScheme::MouseAndKeyboard);
        presses.clear();
        frame({InputEvent::MouseDown(c.mouseButton)});
        // The button stays down over two empty frames, which must not add further presses.
        frame();
        frame();
        frame({InputEvent::MouseUp(c.mouseButton)});
        EXPECT_EQ(presses, c.expected);
    }
}

TEST_F(ControlFixture, HeldKeyPressesOnceAndReleasesOnce)
{
    frame({InputEvent::KeyDown(Key::K)});
    for (int i = 0; i < 5; ++i)
        frame();
    // One key goes up and another down in the same frame; the release of button 1 has to be handed
    // on before the press of button 2.
    frame({InputEvent::KeyUp(Key::K), InputEvent::KeyDown(Key::L)});
    frame({InputEvent::KeyUp(Key::L)});
    EXPECT_EQ(presses, (std::vector<Press>{{1, true}, {1, false}, {2, true}, {2, false}}));
}

TEST_F(ControlFixture, ReleasedStickHandsOnZeroOnce)
{
    // The finger comes first so that the scheme is touch and the on-screen stick is the one being
    // read.
    frame({InputEvent::TouchDown(0, {50, 50})});
    stick = Vec2(0.5f, 0.0f);
    frame();
    frame();
    stick = Vec2(0.0f);
    frame();
    frame();
    frame({InputEvent::TouchUp(0, {50, 50})});
    frame();
    // Two calls for seven frames: the steady stick is not repeated, and neither is the zero, even
    // when the finger lifts later. A stick pushed only half way still gives a direction of full
    // length.
    ASSERT_EQ(directions.size(), 2u);
    expectNear(directions[0], {0, -1}); // x negated, then turned
    EXPECT_EQ(directions[1], Vec2(0.0f));
}

TEST_F(ControlFixture, GamepadStickSteersButItsButtonsAreOffInThisBuild)
{
    // The test relies on the flag's default; if that changed, the button checks below would no
    // longer mean anything.
    ASSERT_FALSE(control->useController);
    attachPad();
    // The stick and two buttons arrive together, so the same frame shows that steering passes
    // while the strike and the pause are held back.
    frame({InputEvent::GamepadStick(5, {1.0f, 0.0f}), InputEvent::GamepadButtonDown(5, GamepadButton::X),
           InputEvent::GamepadButtonDown(5, GamepadButton::Start)});
    EXPECT_EQ(options.InputScheme(), InputScheme::Gamepad);
    ASSERT_EQ(directions.size(), 1u);
    expectNear(directions[0], {0, -1});
    frame({InputEvent::GamepadButtonUp(5, GamepadButton::X)});
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(pauses, 0);
}

// X, A and Y stand for action buttons 0, 1 and 2. The first frame skips the cutscene and also
// presses 1. The second holds all three and presses 0, 1 and 2. The third still holds X, so 0 is
// pressed again while 1 and 2 are released. The last presses 0 once more and pauses, which makes
// eight entries.
TEST_F(ControlFixture, GamepadButtonsHoldTheActionButtonsWhenSwitchedOn)
{
    control->useController = true;
    cutscene = true;
    attachPad();
    frame({InputEvent::GamepadButtonDown(5, GamepadButton::A)});
    EXPECT_EQ(skips, 1);
    cutscene = false;
    frame({InputEvent::GamepadButtonDown(5, GamepadButton::X),
           InputEvent::GamepadButtonDown(5, GamepadButton::Y)});
    frame(
        {InputEvent::GamepadButtonUp(5, GamepadButton::A), InputEvent::GamepadButtonUp(5, GamepadButton::Y)});
    frame({InputEvent::GamepadButtonDown(5, GamepadButton::Start)});
    // Held buttons press again every frame; the display's button ignores repeats.
    const std::vector<Press> expected = {{1, true}, {0, true},  {1, true},  {2, true},
                                         {0, true}, {1, false}, {2, false}, {0, true}};
    EXPECT_EQ(presses, expected);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(skips, 1);
}

TEST_F(ControlFixture, EscapePausesInEveryScheme)
{
    for (InputScheme scheme :
         {InputScheme::None, InputScheme::Touch, InputScheme::Gamepad, InputScheme::MouseAndKeyboard})
    {
        options.SetInputScheme(scheme);
        frame({InputEvent::KeyDown(Key::Escape)});
        // The key has to come up between rounds, as only a new press pauses; held down, it would
        // count once instead of four times.
        frame({InputEvent::KeyUp(Key::Escape)});
    }
    EXPECT_EQ(pauses, 4);
}

// Walking keys do not skip, so W leaves the count at one and L raises it to two. Once the cutscene
// is over, the strike key J no longer skips.
TEST_F(ControlFixture, CutscenesAreSkippedByANewTouchOrAStrikeKey)
{
    cutscene = true;
    frame({InputEvent::TouchDown(0, {1, 1})});
    EXPECT_EQ(skips, 1);
    frame(); // the finger stays: no new skip
    frame({InputEvent::TouchUp(0, {1, 1})});
    frame({InputEvent::KeyDown(Key::W)});
    frame({InputEvent::KeyDown(Key::L)});
    EXPECT_EQ(skips, 2);
    cutscene = false;
    frame({InputEvent::KeyUp(Key::L), InputEvent::KeyDown(Key::J)});
    EXPECT_EQ(skips, 2);
}

// The right mouse button is still down when the finger takes over, yet button 1 is released at
// once. Otherwise the hero could keep acting for a scheme that is no longer read.
TEST_F(ControlFixture, SchemeChangeReleasesWhatTheOldSchemeHeld)
{
    input.SetMouseActsAsTouch(true);
    frame({InputEvent::KeyDown(Key::A), InputEvent::MouseDown(1)});
    ASSERT_EQ(options.InputScheme(), InputScheme::MouseAndKeyboard);
    ASSERT_EQ(presses, (std::vector<Press>{{1, true}}));
    frame({InputEvent::TouchDown(0, {9, 9})});
    EXPECT_EQ(options.InputScheme(), InputScheme::Touch);
    EXPECT_EQ(presses, (std::vector<Press>{{1, true}, {1, false}}));
    frame({InputEvent::MouseUp(1)});
    EXPECT_EQ(presses.size(), 2u) << "the release was already handed on";
}

TEST_F(ControlFixture, MouseOnTheOnScreenStickStaysTouchAndKeysStillStrike)
{
    input.SetMouseActsAsTouch(true);
    // The scheme is moved to mouse and keyboard first, so the later touch result has to come from
    // the click and is not just left over.
    frame({InputEvent::KeyDown(Key::D)});
    ASSERT_EQ(options.InputScheme(), InputScheme::MouseAndKeyboard);
    frame({InputEvent::KeyUp(Key::D)});

    frame({InputEvent::MouseMove({100, 80}), InputEvent::MouseDown(0)});
    stick = Vec2(0.0f, 0.4f);
    frame({InputEvent::MouseMove({100, 120})});
    EXPECT_EQ(options.InputScheme(), InputScheme::Touch);
    EXPECT_TRUE(presses.empty()) << "the click on the stick is no strike";
    // A strike key works under the touch scheme without switching away from it, which lets the
    // mouse hold the stick while a key strikes.
    frame({InputEvent::KeyDown(Key::J)});
    frame({InputEvent::KeyUp(Key::J)});
    EXPECT_EQ(options.InputScheme(), InputScheme::Touch);
    EXPECT_EQ(presses, (std::vector<Press>{{0, true}, {0, false}}));
    ASSERT_FALSE(directions.empty());
    // The stick pushed up by 0.4 gives the same full direction as the W key.
    expectNear(directions.back(), {1, 0});
}

TEST_F(ControlFixture, ScriptedRunSteersAndStrikes)
{
    InputScript script = InputScript::Parse("1 key down W\n"
                                            "3 key up W\n"
                                            "4 key down J\n"
                                            "5 key up J\n"
                                            "6 touch down 0 100 100\n"
                                            "8 touch up 0 100 100\n"
                                            "9 key down Escape\n");
    // The system is given the address of the script, so the script is declared first and outlives
    // it.
    InputSystem system(world, input, &script);
    // The level driver runs the control manager first in each frame of play.
    struct Driver : Component
    {
        ControlManager* control = nullptr;
        // Calls the manager from the world's own update, so here the stepping world takes the
        // place of the fixture's frame function.
        void Update() override { control->UpdateUnit(); }
    };
    object->AddComponent<Driver>()->control = control;
    // The stick is held left while the finger is down.
    control->links.joystickPosition = [this]
    { return input.TouchCount() > 0 ? Vec2(-1.0f, 0.0f) : Vec2(0.0f); };
    Time::Reset();
    // Twelve frames leave room after the last scripted event, at 9, for a repeated press or pause
    // to show up.
    for (int f = 0; f < 12; ++f)
        world.Step(1.0f / 30.0f);
    // W down, W up, finger down and finger up each change the direction once, and the frames
    // between them add nothing.
    ASSERT_EQ(directions.size(), 4u);
    expectNear(directions[0], {1, 0}); // W
    EXPECT_EQ(directions[1], Vec2(0.0f));
    expectNear(directions[2], {0, 1}); // the stick held left
    EXPECT_EQ(directions[3], Vec2(0.0f));
    EXPECT_EQ(presses, (std::vector<Press>{{0, true}, {0, false}}));
    EXPECT_EQ(pauses, 1);
    // The finger at frame 6 was the last input to change the scheme; Escape at 9 pauses but does
    // not bring the keyboard scheme back.
    EXPECT_EQ(options.InputScheme(), InputScheme::Touch);
}
