#pragma once

#include "engine/scene/component.h"
#include "ui/health_bar.h"

#include <functional>
#include <string>

namespace qg
{

class Attackable;
class AttackingObject;
struct DamageReport;

// The pause window of the level display.
struct PauseWindow
{
    bool isPaused = false;
};

// The root of the level display: what the level driver and the level
// endings call of it.
class IngameGui : public Component, public LevelDisplay
{
public:
    QG_COMPONENT(IngameGui)

    PauseWindow pauseWin;
    HealthBar playerHealthBar;

    void AwakeUnit() { awoken = true; }
    void StartUnit() { started = true; }
    void ShowGameOverScreen();
    void HideInterface() { interfaceShown = false; }
    HeroHealthBar& PlayerHealthBar() override { return playerHealthBar; }
    void ShowInterface() override { interfaceShown = true; }
    // Opens the pause window, saves the game and hides the display.
    void ClickedPause();
    void Reset();
    // The combo display: hits, whether a combo state is reached, its text and
    // the combo window in seconds.
    void ShowComboCounter(int /*curCombo*/, int /*rageMode*/, const std::string& /*rageModeText*/,
                          float /*comboInterruptTime*/) override
    {
    }
    void HideComboCounter() override {}
    // The texts of one hit report (the critical-hit text).
    void showDamageReportTexts(AttackingObject* /*source*/, Attackable* /*target*/,
                               const DamageReport& /*report*/)
    {
    }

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
