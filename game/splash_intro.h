#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class FadingSequence;

// The splash scene: fades in from black and loads the main menu after one
// second of game time, or at once when the player taps.
class SplashIntro : public Component
{
public:
    QG_COMPONENT(SplashIntro)

    static constexpr const char* NextScene = "MainMenu";

    void Start() override;
    void Update() override;
    // The tap; also called by tests.
    void Tap();

private:
    Routine waitAndLoad();
    void loadMainMenu();

    bool loading = false;
};

} // namespace qg
