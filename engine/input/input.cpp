/*
 * Folds queued device events into one consistent picture per frame. Update clears the last frame's
 * edges, applies pending events in order until one has to wait, derives the gamepad sticks and
 * directions, and then raises the attach event. A release that meets its own press in the same
 * batch stops the queue, and everything behind it waits too, so the order of events is kept. The
 * queries read the finished state, the named ones by way of the binding table.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

Input::Input() : bindings(InputBindings::Defaults()) {}

Input& Input::Global()
{
    static Input input;
    return input;
}

void Input::Queue(InputEvent event)
{
    // There is no lock around pending, so Queue and Update must not run on different threads at
    // the same time.
    pending.push_back(std::move(event));
}

// Destroys the gamepads, so pointers from FindGamepad or ActiveGamepad are invalid afterwards.
// updateCount runs on and GamepadAttached keeps its handlers.
void Input::Reset()
{
    bindings = InputBindings::Defaults();
    keys.Clear();
    mouse.Clear();
    mousePosition = Vec2(0.0f);
    mouseActsAsTouch = false;
    touches.clear();
    warnedNames.clear();
    gamepads.clear();
    activeGamepad = -1;
    deadZone = 0.2f;
    pending.clear();
    attachedThisFrame.clear();
}

void Input::Update()
{
    ++updateCount;
    beginFrame();
    // With J down, J up and K down queued together, this frame sees only J down. The refused J up
    // stays at the front, and the next beginFrame clears the edge that blocked it, so J up and K
    // down both land in the next frame.
    while (!pending.empty())
    {
        if (!apply(pending.front()))
            break;
        pending.pop_front();
    }
    for (auto& pad : gamepads)
    {
        pad->endFrame(deadZone);
        // A stick springing back to its center does not make its pad the active one. If several
        // pads qualify, the last in the list wins.
        if (pad->AnyButtonWasPressed() || (pad->LeftStickChanged() && pad->LeftStick() != Vec2(0.0f)))
            activeGamepad = pad->Id();
    }
    // Handlers run once the frame's state is complete.
    auto attached = std::move(attachedThisFrame);
    attachedThisFrame.clear();
    for (GamepadDevice* pad : attached)
        GamepadAttached.Raise(*pad);
}

void Input::beginFrame()
{
    keys.BeginFrame();
    mouse.BeginFrame();
    // A finished touch stays for the one frame that reports its end and is dropped here.
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t)
                                 { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                  touches.end());
    for (Touch& t : touches)
    {
        // Moving on from Began is also what lets a held back release through.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
    for (auto& pad : gamepads)
        pad->beginFrame();
}

bool Input::apply(const InputEvent& e)
{
    switch (e.type)
    {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
    {
        size_t k = size_t(e.key);
        // An unusable key is consumed by returning true; returning false would block the queue for
        // good.
        if (e.key == Key::None || k >= size_t(KEY_COUNT))
            return true;
        bool pressed = e.type == InputEventType::KeyDown;
        // Down is set only by a press of this batch, so a key held since an earlier frame is
        // released at once.
        if (!pressed && keys.Down(k))
            return false;
        keys.Set(k, pressed);
        return true;
    }
    case InputEventType::MouseMove:
        mousePosition = e.value;
        // Has no effect unless the left button has started a mouse touch.
        touchMove(MOUSE_TOUCH_ID, e.value);
        return true;
    case InputEventType::MouseDown:
        if (e.id == 0 && mouseActsAsTouch)
        {
            // Mouse button events carry no point, so the touch starts at the last reported mouse
            // position.
            if (!findTouch(MOUSE_TOUCH_ID))
                touchDown(MOUSE_TOUCH_ID, mousePosition, true);
            return true;
        }
        if (validMouse(e.id))
            mouse.Set(size_t(e.id), true);
        return true;
    case InputEventType::MouseUp:
        // Decided by the live touch and not by mouseActsAsTouch, so a touch still ends properly if
        // the mode is switched off while the button is down.
        if (Touch* t = e.id == 0 ? findTouch(MOUSE_TOUCH_ID) : nullptr)
        {
            if (t->phase == TouchPhase::Began)
                return false;
            touchUp(MOUSE_TOUCH_ID, mousePosition, TouchPhase::Ended);
            return true;
        }
        if (!validMouse(e.id))
            return true;
        if (mouse.Down(size_t(e.id)))
            return false;
        mouse.Set(size_t(e.id), false);
        return true;
    case InputEventType::TouchDown:
        // A second down for a finger that is already touching is ignored.
        if (!findTouch(e.id))
            touchDown(e.id, e.value, false);
        return true;
    case InputEventType::TouchMove:
        touchMove(e.id, e.value);
        return true;
    case InputEventType::TouchUp:
        if (Touch* t = findTouch(e.id); t && t->phase == TouchPhase::Began)
            return false;
        touchUp(e.id, e.value, TouchPhase::Ended);
        return true;
    case InputEventType::GamepadAttached:
        attachGamepad(e.id, e.name);
        return true;
    case InputEventType::GamepadRemoved:
        // Must come before the device is destroyed, or Update would raise GamepadAttached with a
        // dangling pointer. A pad attached and removed in one batch is therefore not announced.
        attachedThisFrame.erase(std::remove_if(attachedThisFrame.begin(), attachedThisFrame.end(),
                                               [&](GamepadDevice* p) { return p->Id() == e.id; }),
                                attachedThisFrame.end());
        gamepads.erase(std::remove_if(gamepads.begin(), gamepads.end(),
                                      [&](const std::unique_ptr<GamepadDevice>& p)
                                      { return p->Id() == e.id; }),
                       gamepads.end());
        if (activeGamepad == e.id)
            activeGamepad = -1;
        return true;
    case InputEventType::GamepadButtonDown:
    case InputEventType::GamepadButtonUp:
    {
        GamepadDevice* pad = FindGamepad(e.id);
        if (!pad || int(e.button) < 0 || int(e.button) >= GAMEPAD_BUTTON_COUNT)
            return true;
        bool pressed = e.type == InputEventType::GamepadButtonDown;
        if (!pressed && pad->WasPressed(e.button))
            return false;
        pad->buttons.Set(GamepadDevice::index(e.button), pressed);
        return true;
    }
    case InputEventType::GamepadStick:
        // Each axis is clamped on its own, so a corner may exceed length 1 until ApplyDeadZone
        // caps it. The last stick event of a batch wins.
        if (GamepadDevice* pad = FindGamepad(e.id))
            pad->rawStick = glm::clamp(e.value, Vec2(-1.0f), Vec2(1.0f));
        return true;
    case InputEventType::ReleaseAll:
    {
        // One fresh press on any device holds back the whole release, so that press too is seen
        // held for a frame.
        bool pressedNow = keys.AnyDown() || mouse.AnyDown() ||
                          std::any_of(touches.begin(), touches.end(),
                                      [](const Touch& t) { return t.phase == TouchPhase::Began; }) ||
                          std::any_of(gamepads.begin(), gamepads.end(),
                                      [](const auto& p) { return p->AnyButtonWasPressed(); });
        if (pressedNow)
            return false;
        releaseAll();
        return true;
    }
    }
    return true;
}

Touch* Input::findTouch(int finger)
{
    // Finished touches are skipped, so a finger that lifts and lands again within a frame gets a
    // second entry with the same id beside the ended one.
    for (Touch& t : touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void Input::touchDown(int finger, Vec2 point, bool fromMouse)
{
    touches.push_back({finger, point, Vec2(0.0f), TouchPhase::Began, fromMouse});
}

void Input::touchMove(int finger, Vec2 point)
{
    Touch* t = findTouch(finger);
    if (!t)
        return;
    // Deltas add up over the batch: moves from x 10 to 14 and then to 20 give a delta of 10.
    t->deltaPosition += point - t->position;
    t->position = point;
    // Began is kept through moves, because apply relies on it to hold back the release.
    if (t->phase != TouchPhase::Began)
        t->phase = TouchPhase::Moved;
}

void Input::touchUp(int finger, Vec2 point, TouchPhase phase)
{
    Touch* t = findTouch(finger);
    if (!t)
        return;
    t->deltaPosition += point - t->position;
    t->position = point;
    t->phase = phase;
}

void Input::releaseAll()
{
    keys.ReleaseAll();
    mouse.ReleaseAll();
    // A touch that ended normally in this frame keeps that phase.
    for (Touch& t : touches)
        if (t.phase != TouchPhase::Ended)
            t.phase = TouchPhase::Canceled;
    for (auto& pad : gamepads)
    {
        pad->buttons.ReleaseAll();
        // endFrame runs later in the same Update, so the filtered stick and its directions drop in
        // this frame as well.
        pad->rawStick = Vec2(0.0f);
    }
}

GamepadDevice* Input::attachGamepad(int id, std::string name)
{
    // Attaching a known id again keeps the existing device with its state and name, and raises no
    // event.
    if (GamepadDevice* known = FindGamepad(id))
        return known;
    // Each device has its own allocation, so pointers to it survive growth of the vector.
    gamepads.push_back(std::make_unique<GamepadDevice>(id, std::move(name)));
    GamepadDevice* pad = gamepads.back().get();
    LogMessage("Gamepad attached: " + pad->Name());
    attachedThisFrame.push_back(pad);
    return pad;
}

GamepadDevice* Input::FindGamepad(int id) const
{
    for (auto& pad : gamepads)
        if (pad->Id() == id)
            return pad.get();
    return nullptr;
}

GamepadDevice* Input::ActiveGamepad() const
{
    if (GamepadDevice* pad = FindGamepad(activeGamepad))
        return pad;
    return gamepads.empty() ? nullptr : gamepads.front().get();
}

void Input::SetGamepadDeadZone(float zone)
{
    // The upper limit keeps the divisor 1 - deadZone in ApplyDeadZone at 0.05 or more.
    deadZone = std::clamp(zone, 0.0f, 0.95f);
}

const InputBinding* Input::binding(std::string_view name) const
{
    if (const InputBinding* b = bindings.Find(name))
        return b;
    // insert reports true only for a new name, so a query repeated every frame logs once until
    // Reset.
    if (warnedNames.insert(std::string(name)).second)
        LogWarning("Input button or axis not bound: " + std::string(name));
    return nullptr;
}

template <class Pred> bool Input::anyBoundKey(std::string_view name, Pred pred) const
{
    const InputBinding* b = binding(name);
    if (!b)
        return false;
    // Keys are judged one by one: pressing a second bound key while the first is held counts as
    // another button down, and letting go of one counts as up although the other is still held.
    return std::any_of(b->positive.begin(), b->positive.end(), pred) ||
           std::any_of(b->negative.begin(), b->negative.end(), pred);
}

bool Input::GetButton(std::string_view name) const
{
    return anyBoundKey(name, [this](Key k) { return GetKey(k); });
}

bool Input::GetButtonDown(std::string_view name) const
{
    return anyBoundKey(name, [this](Key k) { return GetKeyDown(k); });
}

bool Input::GetButtonUp(std::string_view name) const
{
    return anyBoundKey(name, [this](Key k) { return GetKeyUp(k); });
}

float Input::GetAxisRaw(std::string_view name) const
{
    const InputBinding* b = binding(name);
    if (!b)
        return 0.0f;
    auto held = [this](const std::vector<Key>& keys)
    { return std::any_of(keys.begin(), keys.end(), [this](Key k) { return GetKey(k); }); };
    return (held(b->positive) ? 1.0f : 0.0f) - (held(b->negative) ? 1.0f : 0.0f);
}

} // namespace qg
