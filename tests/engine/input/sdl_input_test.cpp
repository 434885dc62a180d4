/*
 * Checks how SdlInput turns SDL events into events for Input. The tests fill SDL_Event structures
 * by hand, pass them to Handle and then call Update on the Input that the SdlInput was built with,
 * because results become visible there and not in SdlInput itself. No window or device is opened.
 */
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace qg;

namespace
{
// A repeat other than 0 marks the key presses that the system generates while a key is held.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    // An ordinary touch device, different from SDL_MOUSE_TOUCHID, which marks fingers that SDL
    // makes up from the mouse.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
} // namespace

TEST(SdlInput, KeysBySdlScancodeWithoutRepeats)
{
    Input input;
    SdlInput sdl(input);
    sdl.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    sdl.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_0));
    sdl.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F9));
    sdl.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_KP_9)); // not a key of ours
    input.Update();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    EXPECT_TRUE(input.GetKey(Key::Num0));
    EXPECT_TRUE(input.GetKey(Key::F9));
    sdl.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, 1));
    input.Update();
    EXPECT_FALSE(input.GetKeyDown(Key::W)) << "a held key's repeats are no presses";
    sdl.Handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_W));
    input.Update();
    EXPECT_TRUE(input.GetKeyUp(Key::W));
}

TEST(SdlInput, FingersTakeTheLowestFreeNumber)
{
    Input input;
    SdlInput sdl(input);
    // SDL's finger ids can be any number. The game sees small ones instead, given out in order of
    // arrival: 9001 becomes 0 and 42 becomes 1.
    sdl.Handle(fingerEvent(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    sdl.Handle(fingerEvent(SDL_FINGERDOWN, 42, 0.1f, 0.1f));
    input.Update();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    sdl.Handle(fingerEvent(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    sdl.Handle(fingerEvent(SDL_FINGERDOWN, 7, 0.3f, 0.3f));
    input.Update();
    // The second Update removes the touch that ended in the first. What remains is finger 1, then
    // the new finger under the freed number 0, since the list is in order of arrival and not
    // sorted by number.
    input.Update();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0) << "the freed number is taken again";

    SDL_Event copy = fingerEvent(SDL_FINGERDOWN, 5, 0.2f, 0.2f);
    copy.tfinger.touchId = SDL_MOUSE_TOUCHID;
    sdl.Handle(copy);
    input.Update();
    EXPECT_EQ(input.TouchCount(), 2) << "SDL's fingers made from the mouse are dropped";
}

TEST(SdlInput, MouseClicksCopiedFromFingersAreDropped)
{
    Input input;
    SdlInput sdl(input);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL counts the right button as 3 and the left as 1, while Input uses 1 for right and 0 for
    // left.
    e.button.button = SDL_BUTTON_RIGHT;
    sdl.Handle(e);
    e.button.button = SDL_BUTTON_LEFT;
    // This id marks clicks that SDL makes from a finger. The finger already arrives as a touch, so
    // taking the click too would count one tap twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    sdl.Handle(e);
    input.Update();
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST(SdlInput, StickReadsUpAsPositiveAndFocusLossReleases)
{
    Input input;
    input.SetGamepadDeadZone(0.0f);
    SdlInput sdl(input);
    // Queued on Input directly, so that no real controller has to be opened. The id 3 matches the
    // "which" field of the SDL events below.
    input.Queue(InputEvent::GamepadAttached(3, "pad"));
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL counts a stick pushed forward as negative, so the sign is turned: -32768 becomes +1 on
    // the y axis. On x, 16384 is half of the range and gives 0.5.
    e.caxis.value = -32768; // pushed forward
    sdl.Handle(e);
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = 16384;
    sdl.Handle(e);
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // The members of SDL_Event share their memory, so the id is written again through the member
    // that belongs to the new type.
    e.cbutton.which = 3;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    sdl.Handle(e);
    input.Update();
    GamepadDevice* pad = input.ActiveGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_NEAR(pad->LeftStickRaw().x, 0.5f, 1e-3f);
    EXPECT_NEAR(pad->LeftStickRaw().y, 1.0f, 1e-6f);
    // The raw stick (0.5, 1) is about 1.12 long. The filtered one is cut to length 1 even with a
    // dead zone of 0.
    EXPECT_NEAR(glm::length(pad->LeftStick()), 1.0f, 1e-5f) << "no longer than full deflection";
    EXPECT_TRUE(pad->IsPressed(GamepadDevice::ACTION3));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // Losing the window's focus lets go of what is held, since the releases would go to another
    // window and never arrive here.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.Handle(focus);
    input.Update();
    EXPECT_TRUE(pad->WasReleased(GamepadDevice::ACTION3));
}
