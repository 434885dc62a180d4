/*
 * Fills the component registry with the button, menu, loading and stats types, so that scene data
 * can name a type and set its members. One chain of calls per type ties key strings to member
 * pointers: Field for plain values, Reference for a handle to another object, ReferenceList for a
 * vector of handles, and Property where code must turn the text into the value. The keys are the
 * contract with the scene data: a member can be renamed here without touching a scene, its key
 * cannot. No component is created here, and the registration has to come before a scene that names
 * these types is loaded.
 */
#include "ui/screen_components.h"

#include "core/sound/sound_effect_clip.h"
#include "engine/assets/component_registry.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_resources.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_alt_control.h"
#include "ui/button_control.h"
#include "ui/button_fields.h"
#include "ui/button_handler.h"
#include "ui/button_manager.h"
#include "ui/button_tweener.h"
#include "ui/exclamation.h"
#include "ui/loading_screen.h"
#include "ui/main_menu.h"
#include "ui/stats_win.h"
#include "ui/ui_tab_button.h"

namespace qg
{

void RegisterScreenComponents(ComponentRegistry& registry)
{
    // The common button members are added by RegisterButtonFields, for this type and for
    // ButtonSelectorHandler below, so a field added in that helper reaches both.
    RegisterButtonFields(registry.Register<ButtonHandler>("ButtonHandler"));
    // The registration is kept in a variable because it is used twice: the helper adds the common
    // button members, then the selector adds its own list of buttons.
    auto selector = registry.Register<ButtonSelectorHandler>("ButtonSelectorHandler");
    RegisterButtonFields(selector);
    selector.ReferenceList("buttons", &ButtonSelectorHandler::buttons);
    registry.Register<ButtonControl>("ButtonControl")
        .Field("horizontalControl", &ButtonControl::horizontalControl)
        .Field("verticalControl", &ButtonControl::verticalControl);
    registry.Register<ButtonAltControl>("ButtonAltControl")
        .Field("alwaysVisible", &ButtonAltControl::alwaysVisible);
    // Keys are matched as written, so scollY has to keep this spelling for scene data that uses
    // it.
    registry.Register<ButtonManager>("ButtonManager")
        .Reference("currentButton", &ButtonManager::currentButton)
        .ReferenceList("buttonCol1", &ButtonManager::buttonCol1)
        .ReferenceList("buttonCol2", &ButtonManager::buttonCol2)
        .ReferenceList("buttonCol3", &ButtonManager::buttonCol3)
        .ReferenceList("buttonCol4", &ButtonManager::buttonCol4)
        .Reference("buttonHiLite", &ButtonManager::buttonHiLite)
        .Reference("frameHiLite", &ButtonManager::frameHiLite)
        .Field("cycleX", &ButtonManager::cycleX)
        .Field("cycleY", &ButtonManager::cycleY)
        .Field("scollY", &ButtonManager::scollY)
        .Reference("scrollPanel", &ButtonManager::scrollPanel);
    registry.Register<ButtonTweener>("ButtonTweener")
        .Field("tweenX", &ButtonTweener::tweenX)
        .Field("tweenY", &ButtonTweener::tweenY)
        .Field("autoInitialize", &ButtonTweener::autoInitialize)
        .Field("tweenTime", &ButtonTweener::tweenTime)
        .Field("targetPos", &ButtonTweener::targetPos);
    registry.Register<UITabButton>("UITabButton")
        .Reference("target", &UITabButton::target)
        .Field("normalSprite", &UITabButton::normalSprite)
        .Field("pressedSprite", &UITabButton::pressedSprite);
    // The scene gives the bonus atlas as a name while the member holds the loaded atlas, hence a
    // Property with its own code instead of a Field.
    registry.Register<LoadingScreen>("LoadingScreen")
        .Reference("loadingBar", &LoadingScreen::loadingBar)
        .Reference("processLabel", &LoadingScreen::processLabel)
        .Reference("background", &LoadingScreen::background)
        .Reference("labelActName", &LoadingScreen::labelActName)
        .Reference("labelLevelName", &LoadingScreen::labelLevelName)
        .Reference("labelLevelNum", &LoadingScreen::labelLevelNum)
        .Reference("progressHolder", &LoadingScreen::progressHolder)
        .ReferenceList("progress", &LoadingScreen::progress)
        .Property("levelBonusAtlas",
                  [](LoadingScreen& l, std::string_view name)
                  {
                      // The result is stored before it is tested, so a name that loads nothing
                      // leaves the member null and reports false to the registry.
                      l.levelBonusAtlas = LoadAtlas(std::string(name));
                      return l.levelBonusAtlas != nullptr;
                  });
    // The handle ambientSound has no key here, so this table does not fill it.
    registry.Register<MainMenu>("MainMenu")
        .Reference("playButton", &MainMenu::playButton)
        .Reference("forgeButton", &MainMenu::forgeButton)
        .Reference("optionsButton", &MainMenu::optionsButton)
        .Reference("creditsButton", &MainMenu::creditsButton)
        .Reference("statsButton", &MainMenu::statsButton)
        .Reference("statsBackButton", &MainMenu::statsBackButton)
        .Reference("feedbackButton", &MainMenu::feedbackButton)
        .Reference("facebookButton", &MainMenu::facebookButton)
        .Reference("bottomButton", &MainMenu::bottomButton)
        .Reference("menu", &MainMenu::menu)
        .Reference("statsWin", &MainMenu::statsWin)
        .Reference("scoreLabel", &MainMenu::scoreLabel)
        .Reference("scoreCaption", &MainMenu::scoreCaption);
    registry.Register<Exclamation>("Exclamation")
        .Reference("exclamationMarker", &Exclamation::exclamationMarker)
        .Reference("uiCam", &Exclamation::uiCam);
    registry.Register<StatsWin>("StatsWin").Reference("backButton", &StatsWin::backButton);
}

} // namespace qg
