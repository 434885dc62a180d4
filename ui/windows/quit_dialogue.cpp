#include "ui/windows/quit_dialogue.h"

#include "core/data/xpath_helper.h"
#include "core/records/statistic.h"
#include "core/sound/sound_manager.h"
#include "core/startup/game.h"
#include "core/startup/main.h"
#include "core/startup/screen_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_label.h"
#include "ui/back_action.h"
#include "ui/button_handler.h"
#include "ui/windows/window_texts.h"

namespace qg
{

void QuitDialogue::Start()
{
    if (yesButton)
        yesButton->OnClickEvent = [this] { ClickedYes(); };
    if (noButton)
        noButton->OnClickEvent = [this] { ClickedNo(); };
    if (!Main::Instance())
        return;
    XpathHelper& xpath = Main::XPath();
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
    Time::SetTimeScale(1.0f);
    if (!Main::Instance())
        return;
    // Left without saving: the figures count towards the totals, unscored.
    if (Statistic* level = Game::Statistic())
        Main::GlobalStatistic().Add(*level, false);
    Main::ScreenManager().ChangeScreen(ScreenManager::Screens::LevelMenu);
    Main::SoundManager().StopAll(0.0f);
}

void QuitDialogue::RemapReferences(const ObjectMap& map)
{
    map.Remap(bodyText);
    map.Remap(yesButton);
    map.Remap(noButton);
}

} // namespace qg
