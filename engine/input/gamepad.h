#pragma once

#include "engine/core/maths.h"
#include "engine/input/button_states.h"

#include <array>
#include <optional>
#include <string>

namespace qg
{

// Buttons in the standard controller layout (a south, b east, x west, y north).
enum class GamepadButton
{
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

constexpr int GAMEPAD_BUTTON_COUNT = int(GamepadButton::Count);

enum class GamepadDirection
{
    Up,
    Down,
    Left,
    Right
};

// Case-insensitive: "A", "Start", "DPadUp", "LeftShoulder"; also "Action1" to
// "Action4" and "Command".
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

// Radial dead zone: deflections shorter than deadZone read zero, longer ones are
// rescaled so the stick still reaches full length at its rim.
Vec2 ApplyDeadZone(Vec2 raw, float deadZone);

// One attached gamepad as the frame sees it. The left stick reads x to the right
// and y up, each in [-1, 1].
class GamepadDevice
{
public:
    static constexpr GamepadButton ACTION1 = GamepadButton::A;
    static constexpr GamepadButton ACTION2 = GamepadButton::B;
    static constexpr GamepadButton ACTION3 = GamepadButton::X;
    static constexpr GamepadButton ACTION4 = GamepadButton::Y;
    static constexpr GamepadButton COMMAND = GamepadButton::Start;

    GamepadDevice(int id, std::string name) : id(id), name(std::move(name)) {}

    int Id() const { return id; }
    const std::string& Name() const { return name; }

    bool IsPressed(GamepadButton button) const { return buttons.Held(index(button)); }
    bool WasPressed(GamepadButton button) const { return buttons.Down(index(button)); }
    bool WasReleased(GamepadButton button) const { return buttons.Up(index(button)); }
    bool AnyButtonPressed() const { return buttons.AnyHeld(); }
    bool AnyButtonWasPressed() const { return buttons.AnyDown(); }

    // After the dead zone.
    Vec2 LeftStick() const { return stick; }
    Vec2 LeftStickRaw() const { return rawStick; }
    bool LeftStickChanged() const { return stick != lastStick; }

    // A direction is pressed by its pad button or by the left stick beyond the
    // threshold on that axis.
    bool DirectionPressed(GamepadDirection direction) const { return dirHeld[size_t(direction)]; }
    bool DirectionWasPressed(GamepadDirection direction) const { return dirDown[size_t(direction)]; }
    void SetLeftStickThreshold(float threshold) { stickThreshold = threshold; }
    float LeftStickThreshold() const { return stickThreshold; }

private:
    friend class Input;
    static size_t index(GamepadButton b) { return size_t(b); }
    void beginFrame();
    void endFrame(float deadZone);

    int id;
    std::string name;
    ButtonStates<GAMEPAD_BUTTON_COUNT> buttons;
    Vec2 rawStick{0.0f};
    Vec2 stick{0.0f};
    Vec2 lastStick{0.0f};
    float stickThreshold = 0.5f;
    std::array<bool, 4> dirHeld{};
    std::array<bool, 4> dirDown{};
};

} // namespace qg
