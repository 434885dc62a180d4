#pragma once

#include "engine/core/event.h"
#include "engine/core/maths.h"
#include "engine/input/button_states.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_bindings.h"
#include "engine/input/input_event.h"
#include "engine/input/key.h"

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qg
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

struct Touch
{
    int fingerId = 0;
    Vec2 position{0.0f}; // pixels, origin bottom left
    Vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
    bool fromMouse = false;
};

// The state of keys, mouse, touches and gamepads for the running frame.
// Devices queue events at any time; Update, at the start of each frame, folds
// them in. A press and its release that arrive before the same frame are split
// over two frames, so every press is seen held at least once.
class Input
{
public:
    static constexpr int MOUSE_BUTTONS = 3; // 0 left, 1 right, 2 middle
    static constexpr int MOUSE_TOUCH_ID = -1;

    Input();
    // The program's input, which SDL and input scripts feed.
    static Input& Global();

    void Queue(InputEvent event);
    void Update();
    // Counts the updates: tells one frame's input from the next.
    uint64_t UpdateCount() const { return updateCount; }
    // Back to nothing held and no devices (tests).
    void Reset();

    bool GetKey(Key key) const { return keys.Held(size_t(key)); }
    bool GetKeyDown(Key key) const { return keys.Down(size_t(key)); }
    bool GetKeyUp(Key key) const { return keys.Up(size_t(key)); }

    // Buttons out of range read false.
    bool GetMouseButton(int button) const { return validMouse(button) && mouse.Held(size_t(button)); }
    bool GetMouseButtonDown(int button) const { return validMouse(button) && mouse.Down(size_t(button)); }
    bool GetMouseButtonUp(int button) const { return validMouse(button) && mouse.Up(size_t(button)); }
    Vec2 MousePosition() const { return mousePosition; }
    // With touch controls on, the left mouse button is a finger: it makes a
    // touch with MOUSE_TOUCH_ID and is not reported as mouse button 0.
    void SetMouseActsAsTouch(bool on) { mouseActsAsTouch = on; }
    bool MouseActsAsTouch() const { return mouseActsAsTouch; }

    // The touches of this frame, those that ended this frame included.
    int TouchCount() const { return int(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(size_t(index)); }
    const std::vector<Touch>& Touches() const { return touches; }

    // Named buttons and axes from the binding table. An unknown name reads
    // false or 0 and logs one warning.
    InputBindings& Bindings() { return bindings; }
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;

    // The gamepad used last, else the first attached; none without a gamepad.
    GamepadDevice* ActiveGamepad() const;
    const std::vector<std::unique_ptr<GamepadDevice>>& Gamepads() const { return gamepads; }
    GamepadDevice* FindGamepad(int id) const;
    Event<GamepadDevice&> GamepadAttached;
    void SetGamepadDeadZone(float deadZone);
    float GamepadDeadZone() const { return deadZone; }

private:
    static bool validMouse(int button) { return button >= 0 && button < MOUSE_BUTTONS; }
    const InputBinding* binding(std::string_view name) const;
    template <class Pred> bool anyBoundKey(std::string_view name, Pred pred) const;
    Touch* findTouch(int finger);
    void beginFrame();
    // False when the event undoes a press of this batch and must wait.
    bool apply(const InputEvent& e);
    void touchDown(int finger, Vec2 point, bool fromMouse);
    void touchMove(int finger, Vec2 point);
    void touchUp(int finger, Vec2 point, TouchPhase phase);
    void releaseAll();
    GamepadDevice* attachGamepad(int id, std::string name);

    ButtonStates<KEY_COUNT> keys;
    ButtonStates<MOUSE_BUTTONS> mouse;
    Vec2 mousePosition{0.0f};
    bool mouseActsAsTouch = false;
    std::vector<Touch> touches;
    InputBindings bindings;
    mutable std::set<std::string, std::less<>> warnedNames;
    std::vector<std::unique_ptr<GamepadDevice>> gamepads;
    int activeGamepad = -1; // device id
    float deadZone = 0.2f;
    std::deque<InputEvent> pending;
    std::vector<GamepadDevice*> attachedThisFrame;
    uint64_t updateCount = 0;
};

} // namespace qg
