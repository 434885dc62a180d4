/*
 * Turns raw input into a steering direction and action button presses, once per UpdateUnit call.
 * The call first settles which scheme is in use, then reads the direction, then runs the step that
 * belongs to that scheme. The steps send their presses through pressAction, which hands them to
 * the linked display button or, without a link, to the manager's own button and its delegate. The
 * current scheme lives in the options when they are set and in ownScheme otherwise, so both
 * reading and writing it go through the same choice.
 */
#include "units/movement/control_manager.h"

#include "core/helpers/general_helper.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace qg
{

namespace
{
// A zero vector stays zero instead of being divided by its length, so a released stick reads as no
// direction.
Vec2 normalised(Vec2 v)
{
    float length = glm::length(v);
    return length > 0.0f ? v / length : Vec2(0.0f);
}
} // namespace

Input& ControlManager::in() const
{
    return input ? *input : Input::Global();
}

InputScheme ControlManager::CurrentScheme() const
{
    return options ? options->InputScheme() : ownScheme;
}

void ControlManager::setInputScheme(InputScheme scheme)
{
    if (options)
        options->SetInputScheme(scheme);
    else
        ownScheme = scheme;
}

InputScheme ControlManager::DetectScheme() const
{
    // The order of the checks is the priority: a finger on the screen wins over the gamepad, and
    // the gamepad wins over keys and mouse used in the same frame.
    const Input& input = in();
    if (input.TouchCount() > 0)
        return InputScheme::Touch;
    if (const GamepadDevice* pad = input.ActiveGamepad())
        if (pad->AnyButtonPressed() || pad->LeftStickChanged())
            return InputScheme::Gamepad;
    // With touch controls on, the left button is a finger and never shows
    // here, so dragging the on-screen stick with the mouse stays Touch.
    if (input.GetAxisRaw("HorizontalKeys") != 0.0f || input.GetAxisRaw("VerticalKeys") != 0.0f ||
        input.GetMouseButton(0) || input.GetMouseButton(1) || input.GetMouseButton(2))
        return InputScheme::MouseAndKeyboard;
    // UpdateUnit ignores None, so the last scheme stays in force while the player touches nothing.
    return InputScheme::None;
}

void ControlManager::UpdateUnit()
{
    InputScheme actual = DetectScheme();
    if (actual != InputScheme::None && actual != CurrentScheme())
    {
        // Buttons held through the old scheme would never see their release.
        releaseActions();
        setInputScheme(actual);
    }

    // Read after the scheme change above, so the first input on a new device already steers in the
    // same frame.
    Vec2 direction = steeringDirection();
    if (direction != lastDirection && OnControldDirChanged)
        OnControldDirChanged(direction);
    // Updated even with no listener attached, so a listener set later hears the next change and
    // not the direction already held. Letting go of the stick is a change too and reports a zero
    // vector.
    lastDirection = direction;

    switch (CurrentScheme())
    {
    case InputScheme::Gamepad:
        gamepadStep();
        break;
    case InputScheme::MouseAndKeyboard:
        mouseStep();
        namedButtonStep();
        break;
    case InputScheme::Touch:
        touchStep();
        // A desktop player may steer the on-screen stick with the mouse and
        // strike with the keys.
        namedButtonStep();
        break;
    case InputScheme::None:
        break;
    }

    // Outside the switch, so the key pauses under any scheme.
    if (in().GetKeyDown(Key::Escape) && links.clickedPause)
        links.clickedPause();
}

Vec2 ControlManager::steeringDirection() const
{
    const Input& input = in();
    InputScheme scheme = CurrentScheme();
    // The mouse direction is already measured in world x and z, so it leaves before the camera
    // offset is added below.
    if (scheme == InputScheme::MouseAndKeyboard && useMouseForMovement)
        return normalised(mouseDirection());

    Vec2 raw(0.0f);
    switch (scheme)
    {
    case InputScheme::Touch:
        if (links.joystickPosition)
        {
            raw = normalised(links.joystickPosition());
            // The x axis is mirrored here as it is for the pad and the keys below, so the three
            // share one convention before the camera angle is added.
            raw.x = -raw.x;
        }
        break;
    case InputScheme::Gamepad:
        if (const GamepadDevice* pad = input.ActiveGamepad())
            raw = Vec2(-pad->LeftStick().x, pad->LeftStick().y);
        break;
    case InputScheme::MouseAndKeyboard:
        raw = Vec2(-input.GetAxisRaw("HorizontalKeys"), input.GetAxisRaw("VerticalKeys"));
        break;
    case InputScheme::None:
        break;
    }
    // Drops the strength of the deflection: a pad stick at (0.3, 0.4) has become (-0.3, 0.4) and
    // leaves here as (-0.6, 0.8).
    raw = normalised(raw);
    // A zero vector has no angle, so it must leave before the conversion to degrees; otherwise an
    // idle stick would be given a heading.
    if (raw == Vec2(0.0f))
        return raw;
    // Adding the two angles turns the input by the camera offset: an offset at 90 degrees and an
    // input at 45 give 135.
    float angle = GeneralHelper::Vec2Deg(camRotationOffset) + GeneralHelper::Vec2Deg(raw);
    return GeneralHelper::Deg2Vec(angle);
}

Vec2 ControlManager::mouseDirection() const
{
    const Input& input = in();
    if (!input.GetMouseButton(0) || !links.screenPointToRay || !links.heroPosition)
        return Vec2(0.0f);
    // The ray is asked for only when there is a hero, so the single check on the ray also covers
    // the use of the hero's position below.
    std::optional<Vec3> hero = links.heroPosition();
    std::optional<Ray> ray = hero ? links.screenPointToRay(input.MousePosition()) : std::nullopt;
    if (!ray)
        return Vec2(0.0f);
    // The level plane through the hero's own height is hit instead of the terrain, so the offset
    // depends only on the cursor, the camera and the hero's position.
    std::optional<float> distance = Plane(Vec3(0.0f, 1.0f, 0.0f), *hero).Raycast(*ray);
    if (!distance)
        return Vec2(0.0f);
    Vec3 hit = ray->GetPoint(*distance);
    // The second component carries world z. The length is left as it is; steeringDirection
    // normalises it.
    return Vec2(hit.x - hero->x, hit.z - hero->z);
}

void ControlManager::pressAction(int button, bool pressed)
{
    // Noted for linked and own buttons alike, because releaseActions relies on it to find what is
    // still down.
    actionHeld[size_t(button)] = pressed;
    if (const auto& handle = links.actionButtons[size_t(button)])
        handle(pressed);
    else
        pressOwnButton(button, pressed);
}

// Any index other than 0 and 1 falls to the third delegate, so callers keep to 0 to 2. The
// delegate may be empty and has to be tested before the call.
const ControlManager::ButtonDelegate& ControlManager::actionHandler(int button) const
{
    return button == 0 ? OnAction1Pressed : button == 1 ? OnAction2Pressed : OnAction3Pressed;
}

// Like the display's buttons: an event only on a change of the pressed
// state, and every press takes the next number of one shared counter.
void ControlManager::pressOwnButton(int button, bool pressed)
{
    OwnButton& own = ownButtons[size_t(button)];
    // gamepadStep repeats the press in each frame the button is down. Without this check each
    // repeat would take a new number and restart the hold time.
    if (own.pressed == pressed)
        return;
    own.pressed = pressed;
    if (pressed)
    {
        // The counter is static and so shared by all managers: if it stands at 7, this press
        // becomes 7 and the next press of any own button becomes 8.
        own.pressId = pressCounter++;
        own.pressStart = Time::GameTime();
    }
    if (const ButtonDelegate& handler = actionHandler(button))
        handler(pressed);
}

int ControlManager::ActionButtonPressId(int button) const
{
    // An index outside 0 to 2 answers -1 here and 0 seconds in ActionButtonPressTime, before the
    // arrays are touched.
    if (button < 0 || button > 2)
        return -1;
    if (const auto& linked = links.actionPressIds[size_t(button)])
        return linked();
    return ownButtons[size_t(button)].pressId;
}

float ControlManager::ActionButtonPressTime(int button) const
{
    if (button < 0 || button > 2)
        return 0.0f;
    if (const auto& linked = links.actionPressTimes[size_t(button)])
        return linked();
    const OwnButton& own = ownButtons[size_t(button)];
    return own.pressed ? float(Time::GameTime() - own.pressStart) : 0.0f;
}

void ControlManager::releaseActions()
{
    // The release takes the same way as the press did, through pressAction, which also clears the
    // held flag.
    for (int b = 0; b < 3; ++b)
        if (actionHeld[size_t(b)])
            pressAction(b, false);
}

void ControlManager::skipCutscene() const
{
    if (links.skipCutscene)
        links.skipCutscene();
}

void ControlManager::gamepadStep()
{
    const GamepadDevice* pad = in().ActiveGamepad();
    if (!useController || !pad)
        return;
    // The same press goes on to the loop below, where this pad button also works the second action
    // button.
    if (pad->WasPressed(GamepadDevice::ACTION1) && inCutscene())
        skipCutscene();
    // The pad's action 3, 1 and 4 hold the display's action buttons 1, 2 and 3.
    static constexpr std::array<GamepadButton, 3> padButtons = {
        GamepadDevice::ACTION3, GamepadDevice::ACTION1, GamepadDevice::ACTION4};
    for (int b = 0; b < 3; ++b)
    {
        GamepadButton padButton = padButtons[size_t(b)];
        // A held button is reported as pressed in each frame, its release only once. A button that
        // is neither down nor just released leaves the action alone.
        if (pad->IsPressed(padButton))
            pressAction(b, true);
        else if (pad->WasReleased(padButton))
            pressAction(b, false);
    }
    if (pad->WasPressed(GamepadDevice::COMMAND) && links.clickedPause)
        links.clickedPause();
}

void ControlManager::mouseStep()
{
    const Input& input = in();
    // With mouse steering the right button strikes and nothing dashes;
    // otherwise the left button strikes and the right one dashes.
    const int attackButton = useMouseForMovement ? 1 : 0;
    // Down and up are single-frame events here, so unlike the pad the mouse sends one press and
    // one release.
    if (input.GetMouseButtonDown(attackButton))
        pressAction(0, true);
    if (input.GetMouseButtonUp(attackButton))
        pressAction(0, false);
    if (!useMouseForMovement)
    {
        if (input.GetMouseButtonDown(1))
            pressAction(1, true);
        if (input.GetMouseButtonUp(1))
            pressAction(1, false);
    }
}

void ControlManager::namedButtonStep()
{
    const Input& input = in();
    static constexpr std::array<const char*, 3> names = {"Fire1", "Fire2", "Fire3"};
    bool anyDown = false;
    for (int b = 0; b < 3; ++b)
    {
        if (input.GetButtonDown(names[size_t(b)]))
        {
            pressAction(b, true);
            anyDown = true;
        }
        if (input.GetButtonUp(names[size_t(b)]))
            pressAction(b, false);
    }
    // Checked after the loop, so two buttons going down in one frame skip the cutscene once, and
    // the presses have already been handed on.
    if (anyDown && inCutscene())
        skipCutscene();
}

void ControlManager::touchStep()
{
    if (!inCutscene())
        return;
    // Only a finger that lands in this frame skips; one resting since before the cutscene does
    // not. The return limits it to one skip per frame.
    for (const Touch& touch : in().Touches())
        if (touch.phase == TouchPhase::Began)
        {
            skipCutscene();
            return;
        }
}

} // namespace qg
