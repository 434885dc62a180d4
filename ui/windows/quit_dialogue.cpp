/*
 * Asks for confirmation before the level is left. No and the back press both go through Close,
 * whose OnClose brings the pause window back; yes raises no OnClose and changes the screen
 * instead.
 */
#include "ui/windows/quit_dialogue.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "core/state/screen_flow.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/widgets/ui_label.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/windows/window_texts.h"
#include "world/services/level_driver.h"

namespace qg
{

void QuitDialogue::Start()
{
    if (yesButton)
        yesButton->OnClickEvent = [this] { ClickedYes(); };
    if (noButton)
        noButton->OnClickEvent = [this] { ClickedNo(); };
    XpathHelper* texts = ScopeOf(*this).Get<XpathHelper>();
    if (!texts)
        return;
    XpathHelper& xpath = *texts;
    GoToTexts(xpath, "quitWindow");
    if (bodyText)
        bodyText->SetText(xpath.GetLang("bodyText"));
    LabelButton(yesButton.Get(), xpath.GetLang("yesButton"));
    LabelButton(noButton.Get(), xpath.GetLang("noButton"));
}

void QuitDialogue::Update()
{
    if (BackPressed(Input::Global()))
        Close();
}

void QuitDialogue::ClickedYes()
{
    // The pause left the scale at 0. Leaving sets the normal 1 instead of the scale the pause
    // window stored, so slow motion in the level does not carry over to the menu.
    Time::SetTimeScale(1.0f);
    const Context& scope = ScopeOf(*this);
    Statistic* totals = scope.Get<Statistic>();
    ScreenFlow* screens = scope.Get<ScreenFlow>();
    SoundManager* sounds = scope.Get<SoundManager>();
    if (!totals || !screens || !sounds)
        return;
    // Left without saving: the figures count towards the totals, unscored.
    Maybe<LevelDriver> running = scope.Find<LevelDriver>();
    // With no level driver, or a driver without a statistic, nothing is added to the totals, but
    // the change to the level menu still happens.
    if (Statistic* level = running ? running->LevelStatistic() : nullptr)
        totals->Add(*level, false);
    screens->ChangeScreen(ScreenFlow::Screens::LevelMenu);
    sounds->StopAll(0.0f);
}

void QuitDialogue::RemapReferences(const ObjectMap& map)
{
    map.Remap(bodyText);
    map.Remap(yesButton);
    map.Remap(noButton);
}

} // namespace qg
