/*
 * Connects the main menu's buttons to screen changes, fills in its translated texts and score, and
 * starts its music and ambient sound. Start() does the wiring first and the parts that depend on
 * further services last. Most clicks end in changeScreen(), which asks the ScreenFlow for the next
 * screen; leaving goes through AppState, and the statistics window swaps places with the menu
 * panel without a change of screen.
 */
#include "ui/main_menu.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/statistic.h"
#include "core/screens/screen_fader.h"
#include "core/sound/sound_fader.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "core/state/screen_flow.h"
#include "engine/input/input.h"
#include "engine/platform/app_state.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/exclamation.h"
#include "ui/forge_news.h"
#include "ui/stats_win.h"
#include "ui/windows/window_texts.h"

namespace qg
{

namespace
{
using Screens = ScreenFlow::Screens;

void changeScreen(const Component& part, Screens screen)
{
    // Without a ScreenFlow in the scope the click has no effect.
    if (ScreenFlow* screens = ScopeOf(part).Get<ScreenFlow>())
        screens->ChangeScreen(screen);
}

// Sets the click action and, from the cursor's element, the button's label.
void wire(const Ref<ButtonHandler>& button, XpathHelper* xpath, const char* labelElement,
          std::function<void()> action)
{
    if (!button)
        return;
    button->OnClickEvent = std::move(action);
    if (xpath && labelElement)
        LabelButton(button.Get(), xpath->GetLang(labelElement));
}
} // namespace

void MainMenu::Start()
{
    const Context& scope = ScopeOf(*this);
    XpathHelper* xpath = scope.Get<XpathHelper>();
    if (xpath)
    {
        // The cursor is left on the main menu's element, so the wire() calls below can name their
        // labels by a single word such as "Play".
        xpath->Reset();
        xpath->GoToNext({"menu"});
        xpath->GoToNext({"main"});
    }
    wire(playButton, xpath, "Play", [this] { ClickedPlay(); });
    wire(forgeButton, xpath, "Shop", [this] { ClickedShop(); });
    wire(optionsButton, xpath, "Options", [this] { ClickedOptions(); });
    wire(bottomButton, xpath, "Exit", [this] { ClickedExit(); });
    // These buttons get an action only; the null arguments leave their labels alone.
    wire(creditsButton, nullptr, nullptr, [this] { ClickedCredits(); });
    wire(feedbackButton, nullptr, nullptr, [this] { ClickedFeedback(); });
    wire(facebookButton, nullptr, nullptr, [this] { ClickedFacebook(); });
    if (xpath)
    {
        // Back to the start, because the next two keys are full paths and would not be found from
        // the main menu's element.
        xpath->Reset();
        if (scoreCaption)
            scoreCaption->SetText(xpath->GetLang("menu/statistic/Score"));
        // The credits button's label has no text of the menu's own; it takes
        // the options screen's, so it is not left in English.
        LabelButton(creditsButton.Get(), xpath->GetLang("menu/options/CreditsButton"));
    }
    // The marker keeps plain pointers to these sources and does not own them, so they must outlive
    // it.
    if (ForgeNews* news = scope.Get<ForgeNews>(); forgeButton && news)
        if (Exclamation* marker = forgeButton->GetGameObject()->GetComponent<Exclamation>())
            marker->Init(news->Sources());
    const Statistic* statistic = scope.Get<Statistic>();
    SoundManager* soundManager = scope.Get<SoundManager>();
    const ScreenFlow* screens = scope.Get<ScreenFlow>();
    ScreenFader* cover = scope.Get<ScreenFader>();
    // The buttons are already wired at this point, so the menu can be used even when one of these
    // four is absent. Score, music, ambient sound and the fade are then all left out.
    if (!statistic || !soundManager || !screens || !cover)
        return;

    if (scoreLabel)
        scoreLabel->SetText(std::to_string(statistic->totalScore));
    SoundManager& sounds = *soundManager;
    sounds.PlayMenuMusic();
    if (auto scheme = SoundScheme::Load(AMBIENT_SCHEME))
        if (SoundFader* fader = sounds.CreateSound(scheme, nullptr))
        {
            // The handle keeps hold of the sound that was created, so it can be reached after
            // Start() returns.
            ambientSound.Reset(fader);
            fader->Play(true);
        }
    // The fade is for a menu that no other screen came before; coming back from another screen
    // does not trigger it here.
    if (screens->LastScreen() == Screens::None)
        cover->FadeIn(1.0f);
}

void MainMenu::Update()
{
    // The back action does the same as the exit button.
    if (BackPressed(Input::Global()))
        ClickedExit();
}

void MainMenu::ClickedPlay()
{
    const Context& scope = ScopeOf(*this);
    const PlayerStats* stats = scope.Get<PlayerStats>();
    SoundManager* sounds = scope.Get<SoundManager>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    if (!stats || !sounds || !screens)
        return;
    // A first start skips the level menu: the sounds are stopped, level 0, the tutorial, is
    // selected, and the story comes next. The level is set before the change so that the new
    // screen already finds it.
    if (stats->firstStart)
    {
        sounds->StopAll(1.0f);
        screens->SetSelectedLevel(0);
        changeScreen(*this, Screens::Story);
    }
    else
        changeScreen(*this, Screens::LevelMenu);
}

void MainMenu::ClickedShop()
{
    changeScreen(*this, Screens::Forge);
}

void MainMenu::ClickedOptions()
{
    changeScreen(*this, Screens::Options);
}

void MainMenu::ClickedCredits()
{
    changeScreen(*this, Screens::Credits);
}

void MainMenu::ClickedExit()
{
    AppState::RequestQuit();
}

void MainMenu::showStats()
{
    if (StatsWin* window = statsWin.Get())
    {
        // The window's object is activated before Show() and, in hideStats(), deactivated only
        // after Hide(), so both calls run on an active object.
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
    // The handler acts when the button is no longer pressed, so a press alone does nothing. The
    // two statistics handlers follow the same rule.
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
    // The list holds pointers to the members, so Remap() changes the members themselves; a list of
    // references by value would only change copies.
    for (Ref<ButtonHandler>* button :
         {&playButton, &forgeButton, &optionsButton, &creditsButton, &statsButton, &statsBackButton,
          &feedbackButton, &facebookButton, &bottomButton})
        map.Remap(*button);
    map.Remap(menu);
    map.Remap(statsWin);
    map.Remap(scoreLabel);
    map.Remap(scoreCaption);
}

} // namespace qg
