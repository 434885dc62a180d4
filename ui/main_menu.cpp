#include "ui/main_menu.h"

#include "core/helpers/service.h"
#include "core/records/player_stats.h"
#include "core/state/screen_flow.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "core/records/statistic.h"
#include "core/data/xpath_helper.h"
#include "engine/input/input.h"
#include "engine/platform/app_state.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/base/ui_panel.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/exclamation.h"
#include "ui/stats_win.h"
#include "core/screens/screen_fader.h"

namespace qg
{

namespace
{
using Screens = ScreenFlow::Screens;

void changeScreen(Screens screen)
{
    if (ScreenFlow* screens = Service<ScreenFlow>::Get())
        screens->ChangeScreen(screen);
}

// Sets the click action and, from the cursor's element, the button's label.
void wire(const Ref<ButtonHandler>& button, std::function<void()> action, XpathHelper* xpath,
          const char* labelElement)
{
    if (!button)
        return;
    button->OnClickEvent = std::move(action);
    if (xpath && labelElement)
        if (UiLabel* label = button->GetGameObject()->GetComponentInChildren<UiLabel>(true))
            label->SetText(xpath->GetLang(labelElement));
}
} // namespace

void MainMenu::Start()
{
    XpathHelper* xpath = Service<XpathHelper>::Get();
    if (xpath)
    {
        xpath->Reset();
        xpath->GoToNext({"menu"});
        xpath->GoToNext({"main"});
    }
    wire(playButton, [this] { ClickedPlay(); }, xpath, "Play");
    wire(forgeButton, [this] { ClickedShop(); }, xpath, "Shop");
    wire(optionsButton, [this] { ClickedOptions(); }, xpath, "Options");
    wire(bottomButton, [this] { ClickedExit(); }, xpath, "Exit");
    wire(creditsButton, [this] { ClickedCredits(); }, nullptr, nullptr);
    wire(feedbackButton, [this] { ClickedFeedback(); }, nullptr, nullptr);
    wire(facebookButton, [this] { ClickedFacebook(); }, nullptr, nullptr);
    if (forgeButton && Exclamation::ForgeNews)
        if (Exclamation* marker = forgeButton->GetGameObject()->GetComponent<Exclamation>())
            marker->Init(Exclamation::ForgeNews());
    const Statistic* statistic = Service<Statistic>::Get();
    SoundManager* soundManager = Service<SoundManager>::Get();
    const ScreenFlow* screens = Service<ScreenFlow>::Get();
    ScreenFader* cover = Service<ScreenFader>::Get();
    if (!statistic || !soundManager || !screens || !cover)
        return;

    if (scoreLabel)
        scoreLabel->SetText(std::to_string(statistic->totalScore));
    SoundManager& sounds = *soundManager;
    sounds.PlayMenuMusic();
    if (auto scheme = SoundScheme::Load(AMBIENT_SCHEME))
        if (SoundFader* fader = sounds.CreateSound(scheme, nullptr))
        {
            ambientSound.Reset(fader);
            fader->Play(true);
        }
    if (screens->LastScreen() == Screens::None)
        cover->FadeIn(1.0f);
}

void MainMenu::Update()
{
    if (BackPressed(Input::Global()))
        ClickedExit();
}

void MainMenu::ClickedPlay()
{
    const PlayerStats* stats = Service<PlayerStats>::Get();
    SoundManager* sounds = Service<SoundManager>::Get();
    ScreenFlow* screens = Service<ScreenFlow>::Get();
    if (!stats || !sounds || !screens)
        return;
    if (stats->firstStart)
    {
        sounds->StopAll(1.0f);
        screens->SetSelectedLevel(0);
        changeScreen(Screens::Story);
    }
    else
        changeScreen(Screens::LevelMenu);
}

void MainMenu::ClickedShop()
{
    changeScreen(Screens::Forge);
}

void MainMenu::ClickedOptions()
{
    changeScreen(Screens::Options);
}

void MainMenu::ClickedCredits()
{
    changeScreen(Screens::Credits);
}

void MainMenu::ClickedExit()
{
    AppState::RequestQuit();
}

void MainMenu::showStats()
{
    if (StatsWin* window = statsWin.Get())
    {
        window->GetGameObject()->SetActive(true);
        window->Show();
    }
    if (menu)
        menu->GetGameObject()->SetActive(false);
}

void MainMenu::hideStats()
{
    if (StatsWin* window = statsWin.Get())
    {
        window->Hide();
        window->GetGameObject()->SetActive(false);
    }
    if (menu)
        menu->GetGameObject()->SetActive(true);
}

void MainMenu::onOptionsPressed(ButtonHandler& button)
{
    if (!button.IsPressed())
        ClickedOptions();
}

void MainMenu::onStatsPressed(ButtonHandler& button)
{
    if (!button.IsPressed())
        showStats();
}

void MainMenu::onStatsBackPressed(ButtonHandler& button)
{
    if (!button.IsPressed())
        hideStats();
}

void MainMenu::RemapReferences(const ObjectMap& map)
{
    for (Ref<ButtonHandler>* button : {&playButton, &forgeButton, &optionsButton, &creditsButton, &statsButton,
                                       &statsBackButton, &feedbackButton, &facebookButton, &bottomButton})
        map.Remap(*button);
    map.Remap(menu);
    map.Remap(statsWin);
    map.Remap(scoreLabel);
}

} // namespace qg
