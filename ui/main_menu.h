#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class ButtonHandler;
class SoundFader;
class StatsWin;
class UiLabel;
class UiPanel;

// The controller of the main menu screen: labels and wires its buttons,
// shows the all-time score, starts the menu music and the ambient loop.
class MainMenu : public Component
{
public:
    QG_COMPONENT(MainMenu)

    Ref<ButtonHandler> playButton;
    Ref<ButtonHandler> forgeButton;
    Ref<ButtonHandler> optionsButton;
    Ref<ButtonHandler> creditsButton;
    Ref<ButtonHandler> statsButton;
    Ref<ButtonHandler> statsBackButton;
    Ref<ButtonHandler> feedbackButton;
    Ref<ButtonHandler> facebookButton;
    Ref<ButtonHandler> bottomButton;
    Ref<UiPanel> menu;
    Ref<StatsWin> statsWin;
    Ref<UiLabel> scoreLabel;
    // The caption beside the score, so the number does not stand alone.
    Ref<UiLabel> scoreCaption;
    Ref<SoundFader> ambientSound;

    static constexpr const char* AMBIENT_SCHEME = "Sounds/Sfx/Atmos/MainMenu";

    void Start() override;
    void Update() override;

    void ClickedPlay();
    void ClickedShop();
    void ClickedOptions();
    void ClickedCredits();
    void ClickedExit();
    void ClickedFeedback() {}
    void ClickedFacebook() {}

    void showStats();
    void hideStats();
    // Press handlers acting on release.
    void onOptionsPressed(ButtonHandler& button);
    void onStatsPressed(ButtonHandler& button);
    void onStatsBackPressed(ButtonHandler& button);

    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
