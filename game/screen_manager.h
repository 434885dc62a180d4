#pragma once

#include "core/state/screen_flow.h"
#include "core/state/state_machine.h"

#include <memory>
#include <string>
#include <vector>

namespace qg
{

class FadingSequence;
class World;

// Switches screens along the fixed table of allowed transitions, covers each
// switch with a fade, and keeps the level the level menu selected.
class ScreenManager final : public ScreenFlow
{
public:
    static std::string ScreenName(Screens screen);

    static constexpr float fadingDuration = 0.5f;
    static constexpr float fadingDurationToGame = 0.35f;

    // Starts the machine in the state named after the scene loaded now.
    ScreenManager(World& world, FadingSequence* fader);

    void ChangeScreen(Screens newScreen) override;
    void ReloadScreen() override;
    void ApplyScreenTimeout();
    static void EnsureAndroidFullscreen();

    int SelectedLevel() const override { return selectedLevel; }
    void SetSelectedLevel(int level) override
    {
        lastLevel = selectedLevel;
        selectedLevel = level;
    }
    int LastSelected() const override { return lastLevel; }
    Screens CurrentScreen() const { return currentScreen; }
    Screens LastScreen() const override { return lastScreen; }
    const StateMachine& Machine() const { return stateMachine; }
    void SetFader(FadingSequence* value) { fader = value; }

private:
    void onStateChanged();
    std::shared_ptr<State> state(Screens screen) const;

    World& world;
    FadingSequence* fader;
    Screens currentScreen = Screens::MainMenu;
    Screens lastScreen = Screens::None;
    int selectedLevel = 0;
    int lastLevel = 0;
    std::vector<std::shared_ptr<State>> states; // by Screens value, null for None and Splash
    StateMachine stateMachine;
};

} // namespace qg
