/*
 * Binds the window classes and their object references to names in the component registry. Each
 * Register call names a type, and the calls chained to it pair a string with a member pointer:
 * Reference for a single handle, ReferenceList for a member that holds several. Each string here
 * equals its member's name, but the two are independent: renaming a member in C++ leaves the
 * string as it was. Nothing is opened or wired here; the windows attach their button handlers
 * themselves later.
 */
#include "ui/windows/window_components.h"

#include "engine/assets/component_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_box_collider.h"
#include "engine/ui/widgets/ui_draggable_panel.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/ingame_gui.h"
#include "ui/windows/help_screen.h"
#include "ui/windows/language_selector.h"
#include "ui/windows/options_screen.h"
#include "ui/windows/pause_win.h"
#include "ui/windows/quit_dialogue.h"

namespace qg
{

void RegisterWindowComponents(ComponentRegistry& registry)
{
    // These nine handles are the same ones PauseWin::RemapReferences goes through, so a new
    // reference belongs in both lists. currentTimeScale and isPaused are left out: they are
    // running state, starting at 1 and false and changed by pausing and resuming.
    registry.Register<PauseWin>("PauseWin")
        .Reference("helpButton", &PauseWin::helpButton)
        .Reference("optionsWinButton", &PauseWin::optionsWinButton)
        .Reference("backToMenuButton", &PauseWin::backToMenuButton)
        .Reference("resumeButton", &PauseWin::resumeButton)
        .Reference("ingameGui", &PauseWin::ingameGui)
        .Reference("helpScreen", &PauseWin::helpScreen)
        .Reference("optionsScreen", &PauseWin::optionsScreen)
        .Reference("quitDialogue", &PauseWin::quitDialogue)
        .Reference("brickWall", &PauseWin::brickWall);
    // Start, Update and RemapReferences in QuitDialogue work on these three handles. Start checks
    // each one for null before using it, so a dialog without a body text or one of its buttons
    // still starts.
    registry.Register<QuitDialogue>("QuitDialogue")
        .Reference("bodyText", &QuitDialogue::bodyText)
        .Reference("yesButton", &QuitDialogue::yesButton)
        .Reference("noButton", &QuitDialogue::noButton);
    // Covers all 31 Ref members of OptionsScreen, in the order the class declares them, which
    // makes a missing one easy to spot. The counter debugRevealReview and the private inLevel are
    // not bound, so they begin at 0 and false. cheatButton is bound like the others although a
    // screen may go without it.
    registry.Register<OptionsScreen>("OptionsScreen")
        .Reference("audioHeadline", &OptionsScreen::audioHeadline)
        .Reference("musicLabel", &OptionsScreen::musicLabel)
        .Reference("musicToggle", &OptionsScreen::musicToggle)
        .Reference("musicCheck", &OptionsScreen::musicCheck)
        .Reference("musicSlider", &OptionsScreen::musicSlider)
        .Reference("soundLabel", &OptionsScreen::soundLabel)
        .Reference("soundToggle", &OptionsScreen::soundToggle)
        .Reference("soundCheck", &OptionsScreen::soundCheck)
        .Reference("soundSlider", &OptionsScreen::soundSlider)
        .Reference("graphicsHeadline", &OptionsScreen::graphicsHeadline)
        .Reference("qualityLabel", &OptionsScreen::qualityLabel)
        .Reference("qualityLowButton", &OptionsScreen::qualityLowButton)
        .Reference("qualityHighButton", &OptionsScreen::qualityHighButton)
        .Reference("qualityFantasticButton", &OptionsScreen::qualityFantasticButton)
        .Reference("vignetteLabel", &OptionsScreen::vignetteLabel)
        .Reference("vignetteToggle", &OptionsScreen::vignetteToggle)
        .Reference("vignetteCheck", &OptionsScreen::vignetteCheck)
        .Reference("languageHeadline", &OptionsScreen::languageHeadline)
        .Reference("languageLabel", &OptionsScreen::languageLabel)
        .Reference("languageSelector", &OptionsScreen::languageSelector)
        .Reference("languageApply", &OptionsScreen::languageApply)
        .Reference("analogStickLabel", &OptionsScreen::analogStickLabel)
        .Reference("analogStickFixed", &OptionsScreen::analogStickFixed)
        .Reference("analogStickDetached", &OptionsScreen::analogStickDetached)
        .Reference("camShakeLabel", &OptionsScreen::camShakeLabel)
        .Reference("camShakeLow", &OptionsScreen::camShakeLow)
        .Reference("camShakeHigh", &OptionsScreen::camShakeHigh)
        .Reference("backButton", &OptionsScreen::backButton)
        .Reference("creditsButton", &OptionsScreen::creditsButton)
        .Reference("cheatButton", &OptionsScreen::cheatButton)
        .Reference("revealUnlockAll", &OptionsScreen::revealUnlockAll);
    // Three item lists and the controls labels use ReferenceList; the remaining entries are single
    // handles. A member that changes between one handle and a list has to change its call here
    // too.
    registry.Register<HelpScreen>("HelpScreen")
        .Reference("comboButton", &HelpScreen::comboButton)
        .Reference("skillsButton", &HelpScreen::skillsButton)
        .Reference("generalButton", &HelpScreen::generalButton)
        .Reference("exitButton", &HelpScreen::exitButton)
        .Reference("comboHeadline", &HelpScreen::comboHeadline)
        .Reference("skillsHeadline", &HelpScreen::skillsHeadline)
        .Reference("generalHeadline", &HelpScreen::generalHeadline)
        .ReferenceList("comboItems", &HelpScreen::comboItems)
        .ReferenceList("skillItems", &HelpScreen::skillItems)
        .ReferenceList("generalItems", &HelpScreen::generalItems)
        .Reference("controls", &HelpScreen::controls)
        .Reference("controlsHeadline", &HelpScreen::controlsHeadline)
        .Reference("controlsDescription", &HelpScreen::controlsDescription)
        .ReferenceList("controlsLabels", &HelpScreen::controlsLabels)
        .Reference("draggablePanel", &HelpScreen::draggablePanel)
        .Reference("pergamentBG", &HelpScreen::pergamentBG)
        .Reference("draggableCollider", &HelpScreen::draggableCollider);
    // An item of the help screen is a component of its own, so it needs its own entry besides the
    // HelpScreen one. Of its members bound here, only buttonGraphics is a list.
    registry.Register<HelpScreenItem>("HelpScreenItem")
        .Reference("title", &HelpScreenItem::title)
        .Reference("description", &HelpScreenItem::description)
        .Reference("action", &HelpScreenItem::action)
        .ReferenceList("buttonGraphics", &HelpScreenItem::buttonGraphics)
        .Reference("helpGraphics", &HelpScreenItem::helpGraphics);
    // Registered separately from the options screen, which reaches the picker through its
    // languageSelector handle.
    registry.Register<LanguageSelector>("LanguageSelector")
        .Reference("languagePrev", &LanguageSelector::languagePrev)
        .Reference("languageNext", &LanguageSelector::languageNext)
        .Reference("languageCurrentLabel", &LanguageSelector::languageCurrentLabel)
        .Reference("languageApplyLabel", &LanguageSelector::languageApplyLabel)
        .Reference("languageCantApply", &LanguageSelector::languageCantApply);
    // The class declares no members to bind, so the name alone is registered.
    registry.Register<OptionsWin>("OptionsWin");
}

} // namespace qg
