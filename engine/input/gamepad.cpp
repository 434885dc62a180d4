/*
 * Turns raw gamepad state into per-frame readings and resolves button names. beginFrame clears the
 * button edges and keeps the previous stick value, then the input update writes buttons and
 * rawStick, and endFrame derives the filtered stick and the four directions from them.
 */
#include "engine/input/gamepad.h"

#include "engine/input/ignore_case.h"

#include <algorithm>

namespace qg
{

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name)
{
    // The order must match GamepadButton, because the array index is cast straight to the enum.
    static constexpr std::string_view names[GAMEPAD_BUTTON_COUNT] = {"A",
                                                                     "B",
                                                                     "X",
                                                                     "Y",
                                                                     "Back",
                                                                     "Guide",
                                                                     "Start",
                                                                     "LeftStick",
                                                                     "RightStick",
                                                                     "LeftShoulder",
                                                                     "RightShoulder",
                                                                     "DPadUp",
                                                                     "DPadDown",
                                                                     "DPadLeft",
                                                                     "DPadRight"};
    for (int i = 0; i < GAMEPAD_BUTTON_COUNT; ++i)
        if (EqualsIgnoringCase(names[i], name))
            return GamepadButton(i);
    static constexpr std::pair<std::string_view, GamepadButton> aliases[] = {
        {"Action1", GamepadDevice::ACTION1},
        {"Action2", GamepadDevice::ACTION2},
        {"Action3", GamepadDevice::ACTION3},
        {"Action4", GamepadDevice::ACTION4},
        {"Command", GamepadDevice::COMMAND}};
    for (auto& [alias, button] : aliases)
        if (EqualsIgnoringCase(alias, name))
            return button;
    return std::nullopt;
}

Vec2 ApplyDeadZone(Vec2 raw, float deadZone)
{
    float length = glm::length(raw);
    // Written as a negation so that a NaN length also reads zero. The second test prevents a
    // division by zero when deadZone is negative.
    if (!(length > deadZone) || length <= 0.0f)
        return Vec2(0.0f);
    // With a dead zone of 0.2, a length of 0.6 becomes 0.4 / 0.8 = 0.5. The cap holds a corner
    // deflection such as (1, 1) to length 1.
    float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return raw * (scaled / length);
}

void GamepadDevice::beginFrame()
{
    buttons.BeginFrame();
    // Saved before endFrame replaces stick, so LeftStickChanged compares two filtered values.
    lastStick = stick;
}

void GamepadDevice::endFrame(float deadZone)
{
    stick = ApplyDeadZone(rawStick, deadZone);
    const bool now[4] = {
        buttons.Held(index(GamepadButton::DPadUp)) || stick.y > stickThreshold,
        buttons.Held(index(GamepadButton::DPadDown)) || stick.y < -stickThreshold,
        buttons.Held(index(GamepadButton::DPadLeft)) || stick.x < -stickThreshold,
        buttons.Held(index(GamepadButton::DPadRight)) || stick.x > stickThreshold,
    };
    for (size_t d = 0; d < 4; ++d)
    {
        // Needs last frame's dirHeld, so it comes before the overwrite. Pad and stick are merged
        // first: pressing the pad while the stick already points that way is no new press.
        dirDown[d] = now[d] && !dirHeld[d];
        dirHeld[d] = now[d];
    }
}

} // namespace qg
