#pragma once

#include "engine/core/maths.h"
#include "engine/input/gamepad.h"
#include "engine/input/key.h"

#include <string>

namespace qg
{

enum class InputEventType
{
    KeyDown,
    KeyUp,
    MouseMove,
    MouseDown,
    MouseUp,
    TouchDown,
    TouchMove,
    TouchUp,
    GamepadAttached,
    GamepadRemoved,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadStick,
    ReleaseAll // the window lost focus: nothing stays held
};

// One change of the input devices, as SDL or an input script reports it.
// Screen points are pixels with the origin at the bottom left and y up.
struct InputEvent
{
    InputEventType type = InputEventType::KeyDown;
    int id = 0; // finger, mouse button or gamepad device
    Key key = Key::None;
    GamepadButton button = GamepadButton::A;
    Vec2 value{0.0f}; // screen point, or the left stick's deflection
    std::string name; // gamepad name when attached

    static InputEvent KeyDown(Key key) { return {InputEventType::KeyDown, 0, key, {}, {}, {}}; }
    static InputEvent KeyUp(Key key) { return {InputEventType::KeyUp, 0, key, {}, {}, {}}; }
    static InputEvent MouseMove(Vec2 point) { return {InputEventType::MouseMove, 0, {}, {}, point, {}}; }
    static InputEvent MouseDown(int button) { return {InputEventType::MouseDown, button, {}, {}, {}, {}}; }
    static InputEvent MouseUp(int button) { return {InputEventType::MouseUp, button, {}, {}, {}, {}}; }
    static InputEvent TouchDown(int finger, Vec2 point)
    {
        return {InputEventType::TouchDown, finger, {}, {}, point, {}};
    }
    static InputEvent TouchMove(int finger, Vec2 point)
    {
        return {InputEventType::TouchMove, finger, {}, {}, point, {}};
    }
    static InputEvent TouchUp(int finger, Vec2 point)
    {
        return {InputEventType::TouchUp, finger, {}, {}, point, {}};
    }
    static InputEvent GamepadAttached(int device, std::string name)
    {
        return {InputEventType::GamepadAttached, device, {}, {}, {}, std::move(name)};
    }
    static InputEvent GamepadRemoved(int device)
    {
        return {InputEventType::GamepadRemoved, device, {}, {}, {}, {}};
    }
    static InputEvent GamepadButtonDown(int device, GamepadButton button)
    {
        return {InputEventType::GamepadButtonDown, device, {}, button, {}, {}};
    }
    static InputEvent GamepadButtonUp(int device, GamepadButton button)
    {
        return {InputEventType::GamepadButtonUp, device, {}, button, {}, {}};
    }
    static InputEvent GamepadStick(int device, Vec2 deflection)
    {
        return {InputEventType::GamepadStick, device, {}, {}, deflection, {}};
    }
    static InputEvent ReleaseAll() { return {InputEventType::ReleaseAll, 0, {}, {}, {}, {}}; }
};

} // namespace qg
