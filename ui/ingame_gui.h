#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace qg
{

// The pause window of the level display.
struct PauseWindow
{
    bool isPaused = false;
};

// The root of the level display: what the level driver and the level
// endings call of it.
class IngameGui : public Component
{
public:
    QG_COMPONENT(IngameGui)

    PauseWindow pauseWin;

    void AwakeUnit() { awoken = true; }
    void StartUnit() { started = true; }
    void ShowGameOverScreen();
    void HideInterface() { interfaceShown = false; }
    void ShowInterface() { interfaceShown = true; }
    // Opens the pause window, saves the game and hides the display.
    void ClickedPause();
    void Reset();

    bool InterfaceShown() const { return interfaceShown; }
    bool GameOverShown() const { return gameOverShown; }
    bool Awoken() const { return awoken; }
    bool Started() const { return started; }

    // Saves the game when the pause window opens (the level driver wires it).
    std::function<void()> SaveOnPause;

private:
    bool awoken = false;
    bool started = false;
    bool interfaceShown = true;
    bool gameOverShown = false;
};

} // namespace qg
