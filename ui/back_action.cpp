/*
 * Grants a back press to one caller per input update by remembering which Input and which update
 * count it was taken at.
 */
#include "ui/back_action.h"

#include "engine/input/input.h"

namespace qg
{

namespace
{
struct TakenPress
{
    const Input* input = nullptr;
    uint64_t update = 0;
};
// Needs no reset: the next update changes the count, so the record stops matching by itself.
TakenPress taken;

bool takenNow(const Input& input)
{
    return taken.input == &input && taken.update == input.UpdateCount();
}
} // namespace

bool BackPressed(const Input& input)
{
    GamepadDevice* pad = input.ActiveGamepad();
    bool pressed = input.GetKeyDown(Key::Escape) || (pad && pad->WasPressed(GamepadDevice::ACTION2));
    if (!pressed || takenNow(input))
        return false;
    taken = {&input, input.UpdateCount()};
    return true;
}

bool BackTaken(const Input& input)
{
    return takenNow(input);
}

} // namespace qg
