#pragma once

#include "engine/core/handle.h"
#include "engine/scene/object_map.h"
#include "ui/windows/window.h"

namespace qg
{

class ButtonHandler;
class GameObject;
class HelpScreen;
class IngameGui;
class OptionsScreen;
class QuitDialogue;

// The level's pause window: stops game time and leads to help, options and
// the quit dialog, each of which opens it again when closed.
class PauseWin : public Window
{
public:
    QG_COMPONENT(PauseWin)

    Ref<ButtonHandler> helpButton;
    Ref<ButtonHandler> optionsWinButton;
    Ref<ButtonHandler> backToMenuButton;
    Ref<ButtonHandler> resumeButton;
    Ref<IngameGui> ingameGui;
    Ref<HelpScreen> helpScreen;
    Ref<OptionsScreen> optionsScreen;
    Ref<QuitDialogue> quitDialogue;
    Ref<GameObject> brickWall;
    // Restored on resume; a first pause at time scale 0 must not resume to 0.
    float currentTimeScale = 1.0f;
    bool isPaused = false;

    void Start() override;
    void Update() override;

    // The pause key: true when it has just paused the game.
    bool ActivatePause();
    bool IsPaused() const { return isPaused; }
    void Show() override;

    void ClickedResume();
    void ClickedHelp();
    void ClickedOptions();
    void ClickedQuit();

    void RemapReferences(const ObjectMap& map) override;

private:
    void setUp();
    bool isSetUp = false;
};

} // namespace qg
