#include "ui/back_action.h"

#include "core/records/options.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// A held key or button acts on the frame it goes down only; the gamepad's
// second action button is back without controller navigation turned on.
TEST(BackAction, OncePerPress)
{
    struct Case
    {
        const char* name;
        InputEvent down;
        InputEvent up;
        bool acts;
    };
    const Case cases[] = {
        {"escape", InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape), true},
        {"pad b", InputEvent::GamepadButtonDown(0, GamepadButton::B),
         InputEvent::GamepadButtonUp(0, GamepadButton::B), true},
        {"pad a", InputEvent::GamepadButtonDown(0, GamepadButton::A),
         InputEvent::GamepadButtonUp(0, GamepadButton::A), false},
    };
    ASSERT_FALSE(Options::UseController);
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
                acted += BackPressed(input) ? 1 : 0;
            }
            input.Queue(c.up);
            input.Update();
            acted += BackPressed(input) ? 1 : 0;
            EXPECT_EQ(acted, c.acts ? 1 : 0) << c.name << " press " << press;
        }
    }
}

} // namespace
} // namespace qg
