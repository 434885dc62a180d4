#include "ui/back_action.h"

#include "engine/input/input.h"

namespace qg
{

bool BackPressed(const Input& input, bool useController)
{
    if (input.GetKeyDown(Key::Escape))
        return true;
    GamepadDevice* pad = useController ? input.ActiveGamepad() : nullptr;
    return pad && pad->WasPressed(GamepadDevice::ACTION2);
}

} // namespace qg
