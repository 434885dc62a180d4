/*
 * Feeds hand-made events through Input and checks what its getters report, with no window or
 * device involved. The helper frame() queues a batch and runs Update once, so one call stands for
 * one frame, and state such as held keys, live touches and attached pads carries over to the next
 * call in the same test. That makes the order of the frame() calls part of what is checked. The
 * dead zone filter and the name lookups are free functions and are tested directly, without an
 * Input.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qg;

namespace
{
// Queues the events and runs one frame of input.
void frame(Input& input, std::vector<InputEvent> events = {})
{
    // The list is taken by value, so moving out of its elements leaves the caller's own vector
    // intact; the binding table test passes a named vector this way.
    for (auto& e : events)
        input.Queue(std::move(e));
    // Update runs even when no events were given. An empty call is how a test lets one frame pass,
    // which is what ends the "went down" and "went up" answers of the frame before.
    input.Update();
}
} // namespace

// GetKeyDown and GetKeyUp are true for a single frame, while GetKey spans the time between. In the
// frame of the release GetKey is already false, so a key is never reported as held and as just
// released at once.
TEST(Input, KeyIsDownHeldAndUpOnTheRightFrames)
{
    Input input;
    frame(input, {InputEvent::KeyDown(Key::W)});
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    frame(input);
    EXPECT_FALSE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::W));
    frame(input, {InputEvent::KeyUp(Key::W)});
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));
    frame(input);
    EXPECT_FALSE(input.GetKeyUp(Key::W));
}

TEST(Input, PressAndReleaseBetweenTwoFramesIsSeenOverTwoFrames)
{
    Input input;
    // One frame cannot show J as both pressed and released, so Update stops at the release and
    // keeps the rest of the queue. K was pressed after that release and has to wait too, or the
    // game would see events out of their order.
    frame(input, {InputEvent::KeyDown(Key::J), InputEvent::KeyUp(Key::J), InputEvent::KeyDown(Key::K)});
    EXPECT_TRUE(input.GetKeyDown(Key::J));
    EXPECT_TRUE(input.GetKey(Key::J));
    EXPECT_FALSE(input.GetKey(Key::K)) << "events after the release wait with it";
    // No new events are queued here: the release of J and the press of K are what the last Update
    // left over.
    frame(input);
    EXPECT_TRUE(input.GetKeyUp(Key::J));
    EXPECT_TRUE(input.GetKeyDown(Key::K));

    // The same rule for touches: a tap that starts and ends between two frames still shows Began
    // in one frame and Ended in the next. GetTouch takes a position in the list, not a finger
    // number, so finger 3 is found at 0.
    frame(input, {InputEvent::TouchDown(3, {10, 10}), InputEvent::TouchUp(3, {12, 10})});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    frame(input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays in the list for the frame that reports it and is gone after the next
    // Update.
    frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, TouchGoesThroughItsPhases)
{
    Input input;
    frame(input, {InputEvent::TouchDown(0, {100, 50})});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    frame(input);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // Moves within one frame add up. From (100, 50) by way of (110, 40) to (120, 45) the delta is
    // (20, -5), measured from the position of the last frame and not from the last event, which
    // would give (10, 5).
    frame(input, {InputEvent::TouchMove(0, {110, 40}), InputEvent::TouchMove(0, {120, 45})});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(20, -5));
    EXPECT_EQ(input.GetTouch(0).position, Vec2(120, 45));
    frame(input, {InputEvent::TouchUp(0, {120, 45})});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, LeftMouseButtonIsATouchWhileTouchControlsAreOn)
{
    Input input;
    input.SetMouseActsAsTouch(true);
    // The move comes first because the finger starts where the mouse is at the time of the press,
    // here (30, 40).
    frame(input, {InputEvent::MouseMove({30, 40}), InputEvent::MouseDown(0), InputEvent::MouseDown(1)});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_TRUE(input.GetTouch(0).fromMouse);
    EXPECT_EQ(input.GetTouch(0).fingerId, Input::MOUSE_TOUCH_ID);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(30, 40));
    // A left press that became a touch is hidden from the button getters, so a click does not act
    // twice, once as a finger and once as a button.
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(1)) << "only the left button is a finger";

    frame(input, {InputEvent::MouseMove({50, 40})});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // From (30, 40) to (50, 40) gives (20, 0). MousePosition keeps following the pointer although
    // its left button acts as a finger.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(20, 0));
    EXPECT_EQ(input.MousePosition(), Vec2(50, 40));
    // The release shows up as the Ended phase of the touch and not as a button going up, matching
    // how the press was reported.
    frame(input, {InputEvent::MouseUp(0)});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    frame(input);
    EXPECT_EQ(input.TouchCount(), 0);

    input.SetMouseActsAsTouch(false);
    // With the switch off the same event is a plain button press again. The finger was lifted
    // before the switch, so no touch is left over from the earlier mode.
    frame(input, {InputEvent::MouseDown(0)});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST(Input, NamedButtonsAndAxesFollowTheBindingTable)
{
    struct Case
    {
        // Keys pressed together in the first frame; the other fields are what the named axes and
        // buttons must then read.
        std::vector<Key> held;
        float horizontal, vertical;
        bool fire1, fire2, fire3, submit;
    };
    // Opposite keys cancel out, also across the two key sets: A with D gives -1 + 1 = 0, and so
    // does Up with S. Space is bound to two names, so it turns on both Fire2 and Submit, while
    // Return turns on Submit alone.
    const Case cases[] = {
        {{}, 0, 0, false, false, false, false},
        {{Key::D}, 1, 0, false, false, false, false},
        {{Key::Left}, -1, 0, false, false, false, false},
        {{Key::A, Key::D}, 0, 0, false, false, false, false},
        {{Key::W, Key::Right}, 1, 1, false, false, false, false},
        {{Key::Up, Key::S}, 0, 0, false, false, false, false},
        {{Key::Down}, 0, -1, false, false, false, false},
        {{Key::J}, 0, 0, true, false, false, false},
        {{Key::LeftCtrl}, 0, 0, true, false, false, false},
        {{Key::Space}, 0, 0, false, true, false, true},
        {{Key::E}, 0, 0, false, false, true, false},
        {{Key::Return}, 0, 0, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        // A new Input for every row, since keys held in one row would otherwise still be down in
        // the next.
        Input input;
        std::vector<InputEvent> events;
        for (Key k : c.held)
            events.push_back(InputEvent::KeyDown(k));
        frame(input, events);
        // The trace names the first key of the row, or "none" for the empty row, so a failure
        // inside the loop can be matched to its case.
        SCOPED_TRACE(c.held.empty() ? "none" : std::string(KeyName(c.held.front())));
        // Exact comparison is fine for these floats: the keys yield whole values of -1, 0 or 1.
        EXPECT_EQ(input.GetAxisRaw("HorizontalKeys"), c.horizontal);
        EXPECT_EQ(input.GetAxisRaw("VerticalKeys"), c.vertical);
        EXPECT_EQ(input.GetButton("Fire1"), c.fire1);
        EXPECT_EQ(input.GetButton("Fire2"), c.fire2);
        EXPECT_EQ(input.GetButton("Fire3"), c.fire3);
        EXPECT_EQ(input.GetButton("Submit"), c.submit);
        // This is the first frame in which the keys are down, so "went down" and "is down" have to
        // agree.
        EXPECT_EQ(input.GetButtonDown("Submit"), c.submit);
    }
}

TEST(Input, AxisGoesDownAndBindingsCanBeReplaced)
{
    Input input;
    frame(input, {InputEvent::KeyDown(Key::S)});
    // An axis can be read as a button as well, and its negative side counts: S pulls VerticalKeys
    // towards -1 and still makes it go down.
    EXPECT_TRUE(input.GetButtonDown("VerticalKeys"));
    frame(input);
    EXPECT_FALSE(input.GetButtonDown("VerticalKeys"));
    EXPECT_TRUE(input.GetButton("VerticalKeys"));
    frame(input, {InputEvent::KeyUp(Key::S)});
    EXPECT_TRUE(input.GetButtonUp("VerticalKeys"));

    // Set replaces the whole key list of a name instead of adding to it. J is one of the keys that
    // drive Fire1 in the table above.
    input.Bindings().Set("Fire1", {Key::F});
    frame(input, {InputEvent::KeyDown(Key::J), InputEvent::KeyDown(Key::F)});
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    // J is still held when F goes up, so Fire1 would stay on if the old binding had survived.
    frame(input, {InputEvent::KeyUp(Key::F)});
    EXPECT_FALSE(input.GetButton("Fire1")) << "J is no longer bound";
}

TEST(Input, UnknownButtonReadsNothingAndWarnsOnce)
{
    Input input;
    // Collects the log messages written from here on, so the warnings can be counted below.
    LogCapture log;
    EXPECT_FALSE(input.GetButton("Jump"));
    EXPECT_EQ(input.GetAxisRaw("Jump"), 0.0f);
    EXPECT_FALSE(input.GetButtonDown("fire1")) << "names are exact";
    // Three calls give two warnings: "Jump" is asked for twice, once as a button and once as an
    // axis, but is reported once, and "fire1" adds the second because case matters.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Jump"));
}

TEST(Input, DeadZoneCutsAndRescalesTheStick)
{
    struct Case
    {
        Vec2 raw;
        float deadZone;
        Vec2 expected;
    };
    // The length of the stick is cut and rescaled, not each axis alone. With a zone of 0.2 a push
    // of 0.6 becomes (0.6 - 0.2) / (1 - 0.2) = 0.5, and a push of exactly 0.2 gives 0. (0.6, 0.8)
    // has length 1 and stays as it is, while (0.9, 0.9) is about 1.27 long and is brought back to
    // length 1. The last row makes sure that a resting stick with no zone gives zero and not the
    // result of a division by zero.
    const Case cases[] = {
        {{0.1f, 0.0f}, 0.2f, {0.0f, 0.0f}}, {{0.2f, 0.0f}, 0.2f, {0.0f, 0.0f}},
        {{0.6f, 0.0f}, 0.2f, {0.5f, 0.0f}}, {{0.0f, -1.0f}, 0.2f, {0.0f, -1.0f}},
        {{0.6f, 0.8f}, 0.2f, {0.6f, 0.8f}}, {{0.9f, 0.9f}, 0.2f, {0.70710678f, 0.70710678f}},
        {{0.3f, 0.4f}, 0.0f, {0.3f, 0.4f}}, {{0.15f, 0.15f}, 0.25f, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, 0.0f, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        Vec2 out = ApplyDeadZone(c.raw, c.deadZone);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y << " zone " << c.deadZone;
        EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y << " zone " << c.deadZone;
    }
}

TEST(Input, StickDriftInsideTheDeadZoneIsNoChange)
{
    Input input;
    input.SetGamepadDeadZone(0.3f);
    frame(input, {InputEvent::GamepadAttached(7, "pad")});
    // The length of (0.25, -0.1) is about 0.27 and falls inside the zone of 0.3, so the filtered
    // stick stays at zero and no change is reported. Drift would otherwise look like the player
    // using the pad.
    frame(input, {InputEvent::GamepadStick(7, {0.25f, -0.1f})});
    // The pointer is kept over the following frames, which relies on the device staying at its
    // address while the pad is attached.
    GamepadDevice* pad = input.ActiveGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->LeftStick(), Vec2(0.0f));
    EXPECT_FALSE(pad->LeftStickChanged());
    // (0.65 - 0.3) / (1 - 0.3) = 0.5.
    frame(input, {InputEvent::GamepadStick(7, {0.65f, 0.0f})});
    EXPECT_NEAR(pad->LeftStick().x, 0.5f, 1e-5f);
    EXPECT_TRUE(pad->LeftStickChanged());
    frame(input);
    // The stick is still pushed, but its value is the same as in the last frame. The raw value
    // below skips the dead zone altogether.
    EXPECT_FALSE(pad->LeftStickChanged());
    EXPECT_EQ(pad->LeftStickRaw(), Vec2(0.65f, 0.0f));
}

TEST(Input, GamepadsAttachActivateAndGo)
{
    Input input;
    std::vector<std::string> attached;
    // The handler receives the device itself, so it can set up a new pad, here its stick
    // threshold, as soon as it appears.
    input.GamepadAttached.Add(
        [&](GamepadDevice& pad)
        {
            attached.push_back(pad.Name());
            pad.SetLeftStickThreshold(0.7f);
        });
    EXPECT_EQ(input.ActiveGamepad(), nullptr);
    // The id tells pads apart. A second attach event for id 1 neither calls the handler again nor
    // renames the pad.
    frame(input, {InputEvent::GamepadAttached(1, "first"), InputEvent::GamepadAttached(2, "second"),
                  InputEvent::GamepadAttached(1, "first again")});
    EXPECT_EQ(attached, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(input.ActiveGamepad(), nullptr);
    EXPECT_EQ(input.ActiveGamepad()->Id(), 1) << "the first until one is used";

    // Using a pad makes it the active one. Start also answers to the name COMMAND.
    frame(input, {InputEvent::GamepadButtonDown(2, GamepadButton::Start)});
    EXPECT_EQ(input.ActiveGamepad()->Id(), 2);
    EXPECT_TRUE(input.ActiveGamepad()->WasPressed(GamepadDevice::COMMAND));
    EXPECT_TRUE(input.ActiveGamepad()->AnyButtonWasPressed());
    frame(input, {InputEvent::GamepadButtonUp(2, GamepadButton::Start)});
    EXPECT_TRUE(input.ActiveGamepad()->WasReleased(GamepadButton::Start));
    EXPECT_FALSE(input.ActiveGamepad()->AnyButtonPressed());

    // When the active pad goes, the one that is left takes over; with none left the result is
    // null, so callers have to check it after a removal.
    frame(input, {InputEvent::GamepadRemoved(2)});
    ASSERT_NE(input.ActiveGamepad(), nullptr);
    EXPECT_EQ(input.ActiveGamepad()->Id(), 1);
    frame(input, {InputEvent::GamepadRemoved(1)});
    EXPECT_EQ(input.ActiveGamepad(), nullptr);
}

TEST(Input, DirectionsComeFromPadButtonsAndTheStickPastItsThreshold)
{
    Input input;
    // With no dead zone the stick values below reach the threshold unscaled, so 0.6 and 0.8 can be
    // compared with 0.7 as written.
    input.SetGamepadDeadZone(0.0f);
    frame(input, {InputEvent::GamepadAttached(0, "pad")});
    GamepadDevice& pad = *input.ActiveGamepad();
    pad.SetLeftStickThreshold(0.7f);

    frame(input, {InputEvent::GamepadStick(0, {0.0f, 0.6f})});
    EXPECT_FALSE(pad.DirectionPressed(GamepadDirection::Up));
    frame(input, {InputEvent::GamepadStick(0, {0.0f, 0.8f})});
    EXPECT_TRUE(pad.DirectionWasPressed(GamepadDirection::Up));
    // Moving further in the same direction is not a new press: the stick has to drop below the
    // threshold first.
    frame(input, {InputEvent::GamepadStick(0, {0.0f, 0.9f})});
    EXPECT_TRUE(pad.DirectionPressed(GamepadDirection::Up));
    EXPECT_FALSE(pad.DirectionWasPressed(GamepadDirection::Up)) << "pressed once while held";

    // Swinging straight from up to left starts one direction and ends the other in the same frame.
    frame(input, {InputEvent::GamepadStick(0, {-0.75f, 0.0f})});
    EXPECT_TRUE(pad.DirectionWasPressed(GamepadDirection::Left));
    EXPECT_FALSE(pad.DirectionPressed(GamepadDirection::Up));
    // The stick is centred and the pad button pressed in one frame. A direction counts as pressed
    // from either source, so Right starts although the stick is at rest.
    frame(input, {InputEvent::GamepadStick(0, {0.0f, 0.0f}),
                  InputEvent::GamepadButtonDown(0, GamepadButton::DPadRight)});
    EXPECT_TRUE(pad.DirectionWasPressed(GamepadDirection::Right));
    EXPECT_FALSE(pad.DirectionPressed(GamepadDirection::Left));
}

TEST(Input, LosingFocusReleasesEverything)
{
    Input input;
    input.SetMouseActsAsTouch(true);
    // One held input of each kind. The left button is a touch here and the right one stays a
    // button, so both ways of letting go of the mouse are covered.
    frame(input,
          {InputEvent::GamepadAttached(0, "pad"), InputEvent::KeyDown(Key::W), InputEvent::MouseDown(0),
           InputEvent::MouseDown(1), InputEvent::GamepadButtonDown(0, GamepadButton::A)});
    // A single event lets go of everything. Keys and buttons report a normal release, but the
    // touch is Canceled instead of Ended, so that a game can tell an interrupted touch from a
    // lifted finger.
    frame(input, {InputEvent::ReleaseAll()});
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.ActiveGamepad()->WasReleased(GamepadButton::A));
    frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetKey(Key::W));
}

TEST(Input, NamesOfKeysAndPadButtons)
{
    // Lookup ignores case. "None" is refused like an unknown name, so it cannot be bound as if it
    // were a key.
    EXPECT_EQ(KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(KeyFromName("F9"), Key::F9);
    EXPECT_EQ(KeyFromName("Num0"), Key::Num0);
    EXPECT_EQ(KeyFromName("None"), std::nullopt);
    EXPECT_EQ(KeyFromName("Hyper"), std::nullopt);
    // Going from key to name and back must return the same key, which fails when two keys share a
    // name or a name is not known to the lookup. The value 0 is left out.
    for (int k = 1; k < KEY_COUNT; ++k)
        EXPECT_EQ(KeyFromName(KeyName(Key(k))), Key(k));
    // A button can have more than one name: Action3 is X and command is Start.
    EXPECT_EQ(GamepadButtonFromName("Action3"), GamepadButton::X);
    EXPECT_EQ(GamepadButtonFromName("command"), GamepadButton::Start);
    EXPECT_EQ(GamepadButtonFromName("DPadLeft"), GamepadButton::DPadLeft);
    EXPECT_EQ(GamepadButtonFromName("Z"), std::nullopt);
}
