#pragma once

#include "core/records/options.h"
#include "engine/core/maths.h"
#include "engine/core/ray.h"
#include "engine/scene/component.h"

#include <array>
#include <functional>
#include <optional>

namespace qg
{

class Input;

// What the control manager reads and calls around it. The level driver fills
// these in from the level display (stick, action buttons, pause), the gameplay
// camera (cutscenes), the main camera and the hero (the mouse ray); one left
// unset reads as nothing there.
struct ControlLinks
{
    std::function<Vec2()> joystickPosition;                 // the on-screen stick's deflection
    std::array<std::function<void(bool)>, 3> actionButtons; // HandleButtonPress of action buttons 1 to 3
    std::array<std::function<int()>, 3> actionPressIds;     // the buttons' current press numbers
    std::array<std::function<float()>, 3> actionPressTimes; // their hold times in game seconds
    std::function<void()> clickedPause;
    std::function<bool()> inCutscene;
    std::function<void()> skipCutscene;
    std::function<std::optional<Ray>(Vec2 screenPoint)> screenPointToRay; // main camera
    std::function<std::optional<Vec3>()> heroPosition;
};

// The input layer of a level: finds the scheme the player uses, turns stick,
// keys, gamepad or mouse into one steering direction for the hero, and works
// the three action buttons for keyboard, mouse and gamepad.
class ControlManager : public Component
{
public:
    using ButtonDelegate = std::function<void(bool pressed)>;

    QG_COMPONENT(ControlManager)

    void StartUnit() {}
    void UpdateUnit();

    // The scheme this frame's input shows, None without input.
    InputScheme DetectScheme() const;
    // The current scheme: the settings' when there are any.
    InputScheme CurrentScheme() const;

    // The number of the last press of action button 0, 1 or 2 and how long
    // it has been held (0 once released); the display's buttons when linked,
    // else the manager's own, which pass their presses straight to the hero.
    int ActionButtonPressId(int button) const;
    float ActionButtonPressTime(int button) const;

    bool useMouseForMovement = false;
    Vec2 camRotationOffset{0.0f, 1.0f};
    ButtonDelegate OnAction1Pressed;
    ButtonDelegate OnAction2Pressed;
    ButtonDelegate OnAction3Pressed;
    ButtonDelegate OnThrowButtonPressed; // never raised
    std::function<void(Vec2)> OnControldDirChanged;
    Vec2 lastDirection{0.0f};

    ControlLinks links;
    Options* options = nullptr;
    Input* input = nullptr; // the program's input when not set
    bool useController = Options::UseController;

private:
    Input& in() const;
    void setInputScheme(InputScheme scheme);
    Vec2 steeringDirection() const;
    Vec2 mouseDirection() const;
    void pressAction(int button, bool pressed);
    void releaseActions();
    bool inCutscene() const { return links.inCutscene && links.inCutscene(); }
    void skipCutscene() const;
    void gamepadStep();
    void mouseStep();
    void namedButtonStep();
    void touchStep();

    // An action button of the manager's own, used while no display button is linked.
    struct OwnButton
    {
        bool pressed = false;
        int pressId = 0;
        double pressStart = 0.0;
    };
    void pressOwnButton(int button, bool pressed);
    const ButtonDelegate& actionHandler(int button) const;

    InputScheme ownScheme = InputScheme::Touch; // without settings
    std::array<bool, 3> actionHeld{};
    std::array<OwnButton, 3> ownButtons{};
    static inline int pressCounter = 0;
};

} // namespace qg
