/*
 * Translates SDL events, one at a time, into events queued on the input. Handle switches on the
 * event type and leaves scancodes, mouse buttons, axes and positions to small conversion helpers,
 * which give points in drawable pixels with y counted up from the bottom edge. What must last
 * between events sits in the object's maps: open controllers and their stick halves by joystick
 * instance id, and the slot number of each finger in contact.
 */
#include "engine/input/sdl_input.h"

#include "engine/core/log.h"
#include "engine/input/input.h"

#include <SDL2/SDL.h>
#include <algorithm>

namespace qg
{

namespace
{
Key keyOf(SDL_Scancode code)
{
    // The three ranges work by offset, so Key must list these keys in SDL's order: SDL_SCANCODE_C
    // is 2 past A and gives Key::A + 2, which is Key::C.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9 while Key puts Num0 before Num1, so 0 cannot join this range and has its
    // own case below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Key(int(Key::Num1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Key(int(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code)
    {
    case SDL_SCANCODE_0:
        return Key::Num0;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_RETURN:
        return Key::Return;
    case SDL_SCANCODE_KP_ENTER:
        return Key::KeypadEnter;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    default:
        return Key::None;
    }
}

int mouseButtonOf(Uint8 button)
{
    // SDL counts left, middle, right, while the input wants left, right, middle, so subtracting
    // one would swap two buttons. Other buttons give -1, which Handle drops.
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// Window size in screen coordinates and in drawable pixels.
void sizes(Uint32 windowId, int& w, int& h, int& dw, int& dh)
{
    // These values remain when no window is found, so the callers still have sizes to divide by.
    w = h = dw = dh = 1;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window)
        window = SDL_GetMouseFocus();
    if (!window)
        return;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // windowPoint divides by both, so a window reported with zero size must not get through.
    w = std::max(w, 1);
    h = std::max(h, 1);
}

Vec2 windowPoint(Uint32 windowId, int x, int y)
{
    int w, h, dw, dh;
    sizes(windowId, w, h, dw, dh);
    // Mouse positions come in screen coordinates, which differ from pixels on high-density
    // displays. In an 800 by 600 window with 1600 by 1200 pixels, (200, 150) becomes (400, 900).
    return Vec2(float(x) * float(dw) / float(w), float(dh) - float(y) * float(dh) / float(h));
}

Vec2 fingerPoint(Uint32 windowId, float x, float y)
{
    int w, h, dw, dh;
    sizes(windowId, w, h, dw, dh);
    // SDL gives finger positions as fractions of the window, so only the pixel size matters:
    // (0.25, 0.25) on 1600 by 1200 pixels becomes (400, 900).
    return Vec2(x * float(dw), (1.0f - y) * float(dh));
}

float axisValue(Sint16 v)
{
    // The lowest Sint16, -32768, would land just below -1 without the clamp.
    return std::clamp(float(v) / 32767.0f, -1.0f, 1.0f);
}
} // namespace

SdlInput::SdlInput(Input& in) : input(in) {}

SdlInput::~SdlInput()
{
    for (auto& [id, controller] : controllers)
        SDL_GameControllerClose(controller);
}

int SdlInput::LoadMappings(const std::string& path)
{
    int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
    if (added < 0)
        LogWarning("Cannot read the controller mappings " + path + ": " + SDL_GetError());
    else
        LogMessage("Controller mappings added from " + path + ": " + std::to_string(added));
    return added;
}

int SdlInput::fingerSlot(long long finger, bool release)
{
    auto it = fingers.find(finger);
    int slot;
    if (it != fingers.end())
        slot = it->second;
    else
    {
        // The lowest number no finger holds, like a phone's touch indices.
        slot = 0;
        // The loop's increment runs once more after a free number is found, and the decrement
        // below takes that back. With 0 and 2 held, 1 is found free, slot becomes 2 and then 1
        // again.
        for (bool taken = true; taken; ++slot)
            taken = std::any_of(fingers.begin(), fingers.end(), [&](auto& f) { return f.second == slot; });
        --slot;
        fingers[finger] = slot;
    }
    // The slot is given up but still returned, so the touch up carries the finger's number and a
    // later finger can take it over.
    if (release)
        fingers.erase(finger);
    return slot;
}

void SdlInput::Handle(const SDL_Event& e)
{
    switch (e.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // SDL repeats the key down of a held key; just the first press is passed on.
        if (e.key.repeat)
            return;
        Key key = keyOf(e.key.keysym.scancode);
        if (key != Key::None)
            input.Queue(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        return;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            input.Queue(InputEvent::MouseMove(windowPoint(e.motion.windowID, e.motion.x, e.motion.y)));
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        // Fingers arrive as fingers; SDL's copies of them as mouse clicks are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return;
        int button = mouseButtonOf(e.button.button);
        if (button < 0)
            return;
        // The move goes first so the press or release happens at its own point, even if no motion
        // event led there.
        input.Queue(InputEvent::MouseMove(windowPoint(e.button.windowID, e.button.x, e.button.y)));
        input.Queue(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(button)
                                                  : InputEvent::MouseUp(button));
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // The opposite case to the one above: touches that SDL makes out of the mouse, which
        // already arrives as mouse events.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return;
        Vec2 point = fingerPoint(e.tfinger.windowID, e.tfinger.x, e.tfinger.y);
        int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERUP);
        if (e.type == SDL_FINGERDOWN)
            input.Queue(InputEvent::TouchDown(slot, point));
        else if (e.type == SDL_FINGERMOTION)
            input.Queue(InputEvent::TouchMove(slot, point));
        else
            input.Queue(InputEvent::TouchUp(slot, point));
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
    {
        // For an added device, which is a device index; in the removed, button and axis events it
        // is the instance id. The maps use the instance id, so it has to be read from the opened
        // controller.
        SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which);
        if (!controller)
        {
            LogWarning(std::string("Cannot open the game controller: ") + SDL_GetError());
            return;
        }
        int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (controllers.count(id))
        {
            SDL_GameControllerClose(controller); // already open; SDL counts opens
            return;
        }
        controllers[id] = controller;
        const char* name = SDL_GameControllerName(controller);
        // SDL may have no name for a controller and return null, which must not reach a string.
        input.Queue(InputEvent::GamepadAttached(id, name ? name : "Game controller"));
        return;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
    {
        int id = e.cdevice.which;
        auto it = controllers.find(id);
        if (it == controllers.end())
            return;
        SDL_GameControllerClose(it->second);
        controllers.erase(it);
        stickX.erase(id);
        stickY.erase(id);
        input.Queue(InputEvent::GamepadRemoved(id));
        return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    {
        // The number is cast straight to GamepadButton, so that enum has to follow SDL's order;
        // buttons beyond its count are dropped.
        if (e.cbutton.button >= GAMEPAD_BUTTON_COUNT)
            return;
        auto button = GamepadButton(e.cbutton.button);
        input.Queue(e.type == SDL_CONTROLLERBUTTONDOWN
                        ? InputEvent::GamepadButtonDown(e.cbutton.which, button)
                        : InputEvent::GamepadButtonUp(e.cbutton.which, button));
        return;
    }
    case SDL_CONTROLLERAXISMOTION:
    {
        int id = e.caxis.which;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            stickX[id] = axisValue(e.caxis.value);
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            stickY[id] = -axisValue(e.caxis.value); // SDL's y points down
        else
            return;
        // SDL reports one axis at a time, but the event carries both, so the other half comes from
        // its last stored value, or 0 if it has not moved yet. After x 16384 and then y -32767,
        // the second event holds about (0.5, 1).
        input.Queue(InputEvent::GamepadStick(id, Vec2(stickX[id], stickY[id])));
        return;
    }
    case SDL_WINDOWEVENT:
        // A key or button let go while another window has the focus may not be reported here and
        // would stay held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.Queue(InputEvent::ReleaseAll());
        return;
    default:
        return;
    }
}

} // namespace qg
