/*
 * Freezes the level by setting the time scale to 0 and restores it on resume. ActivatePause opens
 * the window and ClickedResume undoes it. In between, isPaused stays true while help, options or
 * the quit dialog is up, and only isOpen drops. Those windows lead back through their OnClose,
 * which opens this one again.
 */
#include "ui/windows/pause_win.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/ingame_gui.h"
#include "ui/windows/help_screen.h"
#include "ui/windows/options_screen.h"
#include "ui/windows/quit_dialogue.h"
#include "ui/windows/window_texts.h"
#include "units/camera/gameplay_cam.h"
#include "world/services/level_driver.h"

namespace qg
{

void PauseWin::Start()
{
    setUp();
}

// Runs from Start or the first ActivatePause, whichever comes first, so a pause before Start still
// finds the buttons wired. isSetUp keeps a second run from adding the OnClose handlers twice.
void PauseWin::setUp()
{
    if (isSetUp)
        return;
    isSetUp = true;
    if (helpButton)
        helpButton->OnClickEvent = [this] { ClickedHelp(); };
    if (optionsWinButton)
        optionsWinButton->OnClickEvent = [this] { ClickedOptions(); };
    if (backToMenuButton)
        backToMenuButton->OnClickEvent = [this] { ClickedQuit(); };
    if (resumeButton)
        resumeButton->OnClickEvent = [this] { ClickedResume(); };
    Window* children[] = {helpScreen.Get(), optionsScreen.Get(), quitDialogue.Get()};
    for (Window* child : children)
        if (child)
            child->OnClose.Add([this] { Open(); });
    if (Maybe<XpathHelper> texts = ScopeOf(*this).Find<XpathHelper>())
    {
        XpathHelper& xpath = *texts;
        GoToTexts(xpath, "pause");
        LabelButton(helpButton.Get(), xpath.GetLang("Help"));
        LabelButton(optionsWinButton.Get(), xpath.GetLang("Settings"));
        LabelButton(backToMenuButton.Get(), xpath.GetLang("Quit"));
        LabelButton(resumeButton.Get(), xpath.GetLang("Resume"));
    }
}

void PauseWin::Update()
{
    // Escape reaches the window through the hero's input; the gamepad's back
    // button resumes here, with or without controller navigation.
    const Input& input = Input::Global();
    if (isOpen && isPaused)
        if (GamepadDevice* pad = input.ActiveGamepad(); pad && pad->WasPressed(GamepadDevice::ACTION2))
            ClickedResume();
}

bool PauseWin::ActivatePause()
{
    setUp();
    const Context& scope = ScopeOf(*this);
    if (auto running = scope.Find<LevelDriver>(); running && running->IsGeneratingLevel())
        return false;
    if (auto cam = scope.Find<GameplayCam>(); cam && cam->IsInCutScene())
        return false;
    // The back press that closed a child window this frame is spent.
    if (BackTaken(Input::Global()))
        return false;
    // A press on the open window resumes yet returns false, as nothing was paused. With a child
    // window up, isOpen is false and isPaused true, so the press falls through to the last return.
    if (isOpen)
    {
        if (isPaused)
            ClickedResume();
        return false;
    }
    if (!isPaused)
    {
        // Pausing in slow motion at 0.5 stores 0.5 for the resume; at 0 the value stored earlier
        // stays.
        if (Time::TimeScale() > 0.0f)
            currentTimeScale = Time::TimeScale();
        Time::SetTimeScale(0.0f);
        isPaused = true;
        Open();
        return true;
    }
    return false;
}

void PauseWin::Show()
{
    // Help and options raise the wall; their closing comes back through Open to here, which lowers
    // it.
    Window::Show();
    if (brickWall)
        brickWall->SetActive(false);
}

void PauseWin::ClickedResume()
{
    if (IngameGui* gui = ingameGui.Get())
        gui->GetGameObject()->SetActive(true);
    Time::SetTimeScale(currentTimeScale);
    Close();
    // Cleared after Close, so OnClose listeners still read IsPaused() as true although time
    // already runs.
    isPaused = false;
}

void PauseWin::ClickedHelp()
{
    if (Window* help = helpScreen.Get())
        help->Open();
    if (brickWall)
        brickWall->SetActive(true);
    // Hide, not Close: OnClose stays silent and isPaused stays set, so the level remains frozen
    // behind the help.
    Hide();
}

void PauseWin::ClickedOptions()
{
    if (Window* options = optionsScreen.Get())
        options->Open();
    if (brickWall)
        brickWall->SetActive(true);
    Hide();
}

void PauseWin::ClickedQuit()
{
    if (QuitDialogue* quit = quitDialogue.Get())
        quit->Open();
    Hide();
}

void PauseWin::RemapReferences(const ObjectMap& map)
{
    map.Remap(helpButton);
    map.Remap(optionsWinButton);
    map.Remap(backToMenuButton);
    map.Remap(resumeButton);
    map.Remap(ingameGui);
    map.Remap(helpScreen);
    map.Remap(optionsScreen);
    map.Remap(quitDialogue);
    map.Remap(brickWall);
}

} // namespace qg
