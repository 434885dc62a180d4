#include "ui/back_action.h"

#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// A held key or button acts on the frame it goes down only.
TEST(BackAction, OncePerPress)
{
    struct Case
    {
        const char* name;
        InputEvent down;
        InputEvent up;
        bool useController;
        bool acts;
    };
    const Case cases[] = {
        {"escape", InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape), false, true},
        {"pad b", InputEvent::GamepadButtonDown(0, GamepadButton::B), InputEvent::GamepadButtonUp(0, GamepadButton::B),
         true, true},
        {"pad b, no controller", InputEvent::GamepadButtonDown(0, GamepadButton::B),
         InputEvent::GamepadButtonUp(0, GamepadButton::B), false, false},
        {"pad a", InputEvent::GamepadButtonDown(0, GamepadButton::A), InputEvent::GamepadButtonUp(0, GamepadButton::A),
         true, false},
    };
    Input input;
    input.Queue(InputEvent::GamepadAttached(0, "pad"));
    input.Update();
    for (const Case& c : cases)
    {
        for (int press = 0; press < 2; ++press)
        {
            int acted = 0;
            input.Queue(c.down);
            for (int frame = 0; frame < 4; ++frame)
            {
                input.Update();
                acted += BackPressed(input, c.useController) ? 1 : 0;
            }
            input.Queue(c.up);
            input.Update();
            acted += BackPressed(input, c.useController) ? 1 : 0;
            EXPECT_EQ(acted, c.acts ? 1 : 0) << c.name << " press " << press;
        }
    }
}

} // namespace
} // namespace qg
