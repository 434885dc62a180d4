/*
 * Builds the table that lets scene data create the level display's components by name and fill
 * their members. Each Register call names one type and returns an entry, onto which Reference,
 * ReferenceList and Field chain the members that data may set. Reference binds a link to another
 * object or component, ReferenceList a vector of such links, and Field a plain value. Members left
 * out of the chain keep their in-class defaults until code sets them. The strings are the contract
 * with the data: a C++ member can be renamed freely, but changing its string cuts off data that
 * uses the old one.
 */
#include "ui/display/display_components.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/controls/joystick.h"
#include "ui/display/combo_display.h"
#include "ui/display/compass.h"
#include "ui/display/emblem_manager.h"
#include "ui/display/experience_bar.h"
#include "ui/display/health_bar.h"
#include "ui/display/health_bar_manager.h"
#include "ui/display/health_bar_tweener.h"
#include "ui/display/lifebar_manager.h"
#include "ui/display/mana_bar.h"
#include "ui/display/notification_manager.h"
#include "ui/display/spell_display.h"
#include "ui/display/text_popup.h"
#include "ui/ingame_gui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/windows/pause_win.h"

namespace qg
{

// Has to run before scene data that names these types is loaded. For EmblemManager, HealthBar and
// ExperienceBar, every reference bound here also has a line in the class's RemapReferences; a new
// one needs both.
void RegisterDisplayComponents(ComponentRegistry& registry)
{
    registry.Register<IngameGui>("IngameGui")
        .Reference("joystickFixed", &IngameGui::joystickFixed)
        .Reference("joystickDetached", &IngameGui::joystickDetached)
        .Reference("actionButton1", &IngameGui::actionButton1)
        .Reference("actionButton2", &IngameGui::actionButton2)
        .Reference("actionButton3", &IngameGui::actionButton3)
        .Reference("cheatWin", &IngameGui::cheatWin)
        .Reference("pauseButton", &IngameGui::pauseButton)
        .Reference("pauseWin", &IngameGui::pauseWin)
        .Reference("compassContainer", &IngameGui::compassContainer)
        .Reference("popupGold", &IngameGui::popupGold)
        .Reference("spellDisplay", &IngameGui::spellDisplay)
        .Reference("manaBar", &IngameGui::manaBar)
        .Reference("tutorialController", &IngameGui::tutorialController)
        .Reference("notificationManager", &IngameGui::notificationManager)
        .Reference("comboDisplay", &IngameGui::comboDisplay)
        .Reference("gameOverScreen", &IngameGui::gameOverScreen)
        .Reference("playerHealthBar", &IngameGui::playerHealthBar)
        .Reference("compass", &IngameGui::compass);
    // Bound by name alone: this entry cannot fill needleImage or links, which code has to set.
    registry.Register<Compass>("Compass");
    registry.Register<TextPopup>("TextPopup")
        .Field("lifeTime", &TextPopup::lifeTime)
        .Field("screenSpace", &TextPopup::screenSpace);
    registry.Register<ComboDisplay>("ComboDisplay")
        .Reference("numberLabel", &ComboDisplay::numberLabel)
        .Reference("numberLabelBG", &ComboDisplay::numberLabelBG)
        .Reference("descriptionLabel", &ComboDisplay::descriptionLabel)
        .Reference("descriptionLabelBG", &ComboDisplay::descriptionLabelBG)
        .Reference("decalUpper", &ComboDisplay::decalUpper)
        .Reference("decalLower", &ComboDisplay::decalLower)
        .Reference("labelContainer", &ComboDisplay::labelContainer);
    // Has no reference to bind, because HitOutline::Awake takes the UiSprite from its own object.
    registry.Register<HitOutline>("HitOutline");
    // The target and the buff icons are left out because they change while the level runs;
    // SetCurTarget and actBuffs fill them.
    registry.Register<HealthBar>("HealthBar")
        .Reference("bar", &HealthBar::bar)
        .Reference("portraitSprite", &HealthBar::portraitSprite)
        .Reference("hitOutline", &HealthBar::hitOutline)
        .Reference("hitBox", &HealthBar::hitBox)
        .Reference("buffDisplay", &HealthBar::buffDisplay)
        .Field("buffIconDistance", &HealthBar::buffIconDistance);
    registry.Register<HealthBarManager>("HealthBarManager");
    registry.Register<HealthBarTweener>("HealthBarTweener").Field("tweenTime", &HealthBarTweener::tweenTime);
    registry.Register<SpellDisplay>("SpellDisplay")
        .Reference("icon", &SpellDisplay::icon)
        .Reference("glowIcon", &SpellDisplay::glowIcon)
        .Reference("frontRadial", &SpellDisplay::frontRadial)
        .Reference("rearRadial", &SpellDisplay::rearRadial);
    // maxCollectables is not bound, so this entry cannot raise it above its default of 1. The
    // order of the stack icons matters: AwakeUnit places icon a at x = a * 39 when the limit
    // allows it.
    registry.Register<EmblemManager>("EmblemManager")
        .Reference("slotButton", &EmblemManager::slotButton)
        .Reference("slotSprite", &EmblemManager::slotSprite)
        .Reference("slotButtonBG", &EmblemManager::slotButtonBG)
        .Reference("cooldownSprite", &EmblemManager::cooldownSprite)
        .Reference("stackHolder", &EmblemManager::stackHolder)
        .ReferenceList("stackItemSprites", &EmblemManager::stackItemSprites)
        .Reference("stackDeco", &EmblemManager::stackDeco);
    registry.Register<ManaBar>("ManaBar")
        .Reference("bar", &ManaBar::bar)
        .Reference("markerParent", &ManaBar::markerParent)
        .Reference("marker", &ManaBar::marker);
    // The followed level is not bound; ExperienceBar::Awake looks it up at run time.
    registry.Register<ExperienceBar>("ExperienceBar")
        .Reference("bar", &ExperienceBar::bar)
        .Reference("levelText", &ExperienceBar::levelText);
    registry.Register<LifebarManager>("LifebarManager")
        .Reference("lifebarPrefab", &LifebarManager::lifebarPrefab);
    registry.Register<LifebarItem>("LifebarItem")
        .Reference("lifebarSprite", &LifebarItem::lifebarSprite)
        .Reference("lifebarBG", &LifebarItem::lifebarBG)
        .Field("stayDuration", &LifebarItem::stayDuration);
    // The timings are named through NotificationTweener, so their member pointers are typed for
    // that class. The casts retype them for NotificationManager, the class being registered.
    registry.Register<NotificationManager>("NotificationManager")
        .Reference("headline", &NotificationManager::headline)
        .Reference("message", &NotificationManager::message)
        .Reference("background", &NotificationManager::background)
        .Field("fadeInDur", static_cast<float NotificationManager::*>(&NotificationTweener::fadeInDur))
        .Field("fadeOutDur", static_cast<float NotificationManager::*>(&NotificationTweener::fadeOutDur))
        .Field("fadeOffset", static_cast<float NotificationManager::*>(&NotificationTweener::fadeOffset))
        .Field("timeOut", static_cast<float NotificationManager::*>(&NotificationTweener::timeOut));
}

} // namespace qg
