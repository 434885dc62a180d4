/*
 * Runs the display over a level: it sets up the parts, slides them out and in together, and passes
 * button presses to the hero's input and game events to the widgets. AwakeUnit() wires the buttons
 * and the on-screen controls, then StartUnit() loads texts, slides everything out and picks a
 * tutorial lesson. The flag interfaceIsHidden ties the rest together: it makes repeated hides and
 * shows harmless and gates the action buttons. Pausing hides the display, and the pause window's
 * close event brings it back. Parts are optional, so each is tested before use.
 */
#include "ui/ingame_gui.h"

#include <array>

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/options.h"
#include "core/records/player_stats.h"
#include "engine/render/components/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_anchor.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/tweens/ui_tweens.h"
#include "engine/ui/widgets/ui_sprite.h"
#include "ui/button_handler.h"
#include "ui/button_tweener.h"
#include "ui/controls/joystick.h"
#include "ui/display/combo_display.h"
#include "ui/display/compass.h"
#include "ui/display/emblem_manager.h"
#include "ui/display/health_bar.h"
#include "ui/display/mana_bar.h"
#include "ui/display/notification_manager.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/windows/pause_win.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/movement/control_manager.h"

namespace qg
{

void IngameGui::wireButtons()
{
    std::array<ButtonHandler*, 3> actions = {actionButton1.Get(), actionButton2.Get(), actionButton3.Get()};
    // Each handler keeps its own copy of b, so the three buttons report 0, 1 and 2 to
    // actionPressed(). An absent button is skipped without shifting the numbers of the others.
    for (int b = 0; b < 3; ++b)
        if (ButtonHandler* button = actions[size_t(b)])
            button->OnPressed = [this, b](ButtonHandler& caller) { actionPressed(b, caller); };
    if (ButtonHandler* pause = pauseButton.Get())
        pause->OnClickEvent = [this] { ClickedPause(); };
    if (ButtonHandler* cheat = cheatWin.Get())
        cheat->OnClickEvent = [this] { ClickedWinningCheat(); };
}

void IngameGui::AwakeUnit()
{
    // Floating point: whole-number division would give 0 on every screen
    // taller than the interface and pile the pop-ups up in the middle.
    UiRoot* root = UiRoot::Find(GetTransform());
    // A manual height of 720 on a screen 1440 pixels high gives 0.5 interface units per pixel.
    // Without a root the factor stays 1. showPopup() hands it to the rising texts.
    aspectRatio = root ? float(root->manualHeight) / UiRoot::ScreenSize().y : 1.0f;
    wireButtons();
    if (EmblemManager* slot = spellDisplay.Get())
        slot->AwakeUnit(ScopeOf(*this).Find<ControlManager>().Get());
    // The links may be empty, and calling an empty std::function throws, so each one is tested
    // first. They have to be filled in before this call for the mana bar to get the hero's spells.
    if (ManaBar* mana = manaBar.Get())
        mana->AwakeUnit(links.heroSpells ? links.heroSpells() : nullptr);
    // This only ever switches the controls on; in the other case the flag keeps the value it
    // already had, and the call below applies it either way.
    if (Options::HasTouchControls && !Options::UseController)
        onScreenControlsEnabled = true;
    UpdateOnScreenControls(onScreenControlsEnabled);
}

void IngameGui::StartUnit()
{
    if (Maybe<XpathHelper> xpath = ScopeOf(*this).Find<XpathHelper>())
    {
        // The cursor may stand anywhere after earlier use, so it goes back to the start before
        // stepping down to the element that holds both texts.
        xpath->Reset();
        xpath->GoToNext({"ingameGui", "popups"});
        critText = xpath->GetLang("crit");
        dodgeText = xpath->GetLang("dodge");
    }
    mainCamera.Reset(Camera::Main());
    Attackable* hero = links.heroLife ? links.heroLife() : nullptr;
    if (HealthBar* bar = playerHealthBar.Get())
        bar->SetCurTarget(hero);
    if (Compass* needle = compass.Get())
        needle->StartUnit(hero ? hero->GetTransform() : nullptr, links.cameraYaw ? links.cameraYaw() : 0.0f);
    if (TutorialController* tutorial = tutorialController.Get())
    {
        tutorial->Init();
        tutorial->Hide();
    }
    if (NotificationManager* box = notificationManager.Get())
        box->Hide();
    // Every element starts slid out; the first slide in waits a second.
    for (ButtonTweener* tween : GetGameObject()->GetComponentsInChildren<ButtonTweener>())
    {
        tween->FastHide();
        tween->StartUnit(SLIDE_START_DELAY);
    }
    // Level 0 is the tutorial, and an unset link counts as an ordinary level. The flag must be
    // known before startTutorial(), which branches on it, and ShowInterface() reads it later.
    isTutorialMode = links.levelId && links.levelId() == 0;
    startTutorial();
    if (ButtonHandler* cheat = cheatWin.Get())
        cheat->OnClickEvent = [this] { ClickedWinningCheat(); };
    // The pause window's closing shows the display again, and does nothing else.
    if (PauseWin* window = pauseWin.Get())
    {
        // Clearing first keeps a single handler when StartUnit() runs again; without it each run
        // would add one more. It also drops whatever else was listening.
        window->OnClose.Clear();
        window->OnClose.Add([this] { ShowInterface(); });
    }
}

void IngameGui::startTutorial()
{
    TutorialController* tutorial = tutorialController.Get();
    if (!tutorial)
        return;
    if (isTutorialMode)
    {
        tutorial->StartTutorialLevel();
        return;
    }
    const PlayerStats* stats = ScopeOf(*this).Get<PlayerStats>();
    if (!stats)
        return;
    // At most one lesson starts, the first in this order whose flag is unset. With the heavy and
    // jump attacks learned, the uppercut lesson runs even if the circle attack is also open; with
    // all four learned, none does.
    if (!stats->comboHeavyAttackLearned)
        tutorial->TutorialHeavyAttack();
    else if (!stats->comboJumpAttackLearned)
        tutorial->TutorialJumpAttack();
    else if (!stats->comboUppercutLearned)
        tutorial->TutorialUppercut();
    else if (!stats->comboCircleAttackLearned)
        tutorial->TutorialCircularAttack();
}

void IngameGui::Reset()
{
    // Nothing slides here. Setting the flag makes the next ShowInterface() do its full work, while
    // HideInterface() returns early until then.
    interfaceIsHidden = true;
    GetGameObject()->SetActive(true);
}

bool IngameGui::analogStickIsFixed() const
{
    Maybe<Options> options = ScopeOf(*this).Find<Options>();
    // Without options the fixed stick is the one in use.
    return options ? options->analogStickIsFixed : true;
}

Joystick* IngameGui::OnScreenJoystick() const
{
    return analogStickIsFixed() ? joystickFixed.Get() : joystickDetached.Get();
}

void IngameGui::UpdateOnScreenControls(bool enable)
{
    onScreenControlsEnabled = enable;
    // Only the pictures of the first two action buttons follow the setting; the third button is
    // not touched here.
    for (ButtonHandler* button : {actionButton1.Get(), actionButton2.Get()})
        if (button)
            if (UiSprite* sprite = button->GetGameObject()->GetComponentInChildren<UiSprite>(true))
                sprite->SetEnabled(enable);
    UpdateOnScreenJoystick();
    if (GameObject* container = compassContainer.Get())
        if (UiAnchor* anchor = container->GetComponent<UiAnchor>())
        {
            anchor->relativeOffset = enable ? COMPASS_WITH_CONTROLS : COMPASS_WITHOUT_CONTROLS;
            // The slide lands where the anchor now holds it and leaves
            // straight down.
            if (ButtonTweener* tween = container->GetComponent<ButtonTweener>())
            {
                tween->startPos = anchor->relativeOffset;
                // Only x is copied, so the hidden position keeps its own y. With the controls on,
                // both ends have x -0.17 and the slide has no sideways part.
                tween->targetPos.x = anchor->relativeOffset.x;
            }
        }
}

void IngameGui::UpdateOnScreenJoystick()
{
    // The two conditions exclude each other, so at most one stick is enabled, and neither while
    // the on-screen controls are off.
    bool fixed = analogStickIsFixed();
    if (Joystick* stick = joystickFixed.Get())
        stick->SetEnabled(onScreenControlsEnabled && fixed);
    if (Joystick* stick = joystickDetached.Get())
        stick->SetEnabled(onScreenControlsEnabled && !fixed);
}

void IngameGui::ClickedPause()
{
    // The save and the hiding depend on the pause really starting. If ActivatePause() refuses, the
    // display has to stay, because no closing window would call ShowInterface() to bring it back.
    if (!pauseWin || !pauseWin->ActivatePause())
        return;
    if (links.saveGame)
        links.saveGame();
    HideInterface();
}

void IngameGui::slide(GameObject* object, bool in)
{
    // A null object or one without a slide tween is passed over, which lets callers hand in absent
    // parts directly.
    if (ButtonTweener* tween = object ? object->GetComponent<ButtonTweener>() : nullptr)
    {
        if (in)
            tween->Show();
        else
            tween->Hide();
    }
}

GameObject* IngameGui::objectOf(const Ref<ButtonHandler>& button)
{
    return button ? button->GetGameObject() : nullptr;
}

void IngameGui::HideInterface()
{
    if (interfaceIsHidden)
        return;
    // Set before the parts begin to move: actionPressed() reads the flag, so input stops at once
    // and not when the slides end.
    interfaceIsHidden = true;
    slide(objectOf(pauseButton), false);
    slide(playerHealthBar ? playerHealthBar->GetGameObject() : nullptr, false);
    if (Joystick* stick = OnScreenJoystick())
        stick->Hide(false);
    slide(comboDisplay ? comboDisplay->GetGameObject() : nullptr, false);
    slide(compassContainer.Get(), false);
    slide(objectOf(actionButton1), false);
    slide(objectOf(actionButton2), false);
    if (EmblemManager* slot = spellDisplay.Get())
        slot->Hide();
    if (TutorialController* tutorial = tutorialController.Get())
        tutorial->Hide();
    if (NotificationManager* box = notificationManager.Get())
        box->Hide();
}

void IngameGui::ShowInterface()
{
    if (!interfaceIsHidden)
        return;
    interfaceIsHidden = false;
    slide(objectOf(pauseButton), true);
    slide(playerHealthBar ? playerHealthBar->GetGameObject() : nullptr, true);
    // The setting may have changed while the display was hidden, so the right stick is enabled
    // before OnScreenJoystick() picks the one to show.
    UpdateOnScreenJoystick();
    if (onScreenControlsEnabled)
        if (Joystick* stick = OnScreenJoystick())
            stick->Show();
    slide(comboDisplay ? comboDisplay->GetGameObject() : nullptr, true);
    slide(compassContainer.Get(), true);
    // In the tutorial level a button comes only once its lesson has begun.
    TutorialController* tutorial = tutorialController.Get();
    // The member pointer names the lesson flag to read. Outside the tutorial level the answer is
    // true whatever the flag says; inside it, a missing controller gives false and the button
    // stays out.
    auto introduced = [&](bool TutorialController::*flag)
    { return !isTutorialMode || (tutorial && tutorial->*flag); };
    if (introduced(&TutorialController::tutAttackIntroduced))
        slide(objectOf(actionButton1), true);
    if (introduced(&TutorialController::tutDashIntroduced))
        slide(objectOf(actionButton2), true);
    if (EmblemManager* slot = spellDisplay.Get(); slot && introduced(&TutorialController::tutSpellIntroduced))
        slot->Show();
    NotificationManager* box = notificationManager.Get();
    // A notification still on display takes precedence over the tutorial. The question is asked
    // before box->Show() below, so that call cannot influence the answer.
    if (tutorial && !(box && box->MessageVisible()))
        tutorial->Show();
    if (box)
        box->Show();
}

void IngameGui::ShowGameOverScreen()
{
    HideInterface();
    GameObject* picture = gameOverScreen.Get();
    if (!picture)
        return;
    // The picture shrinks from three times its size to its normal size in 0.2 seconds.
    UiTweenScale* grow = UiTweenScale::Begin(*picture, GAME_OVER_DURATION, Vec3(1.0f));
    grow->from = Vec3(GAME_OVER_START_SCALE);
    grow->method = UiTweenMethod::EaseIn;
    // The starting scale is applied while the picture may still be inactive, so that it does not
    // appear at its old size before the tween's first step.
    grow->Sample(0.0f);
    picture->SetActive(true);
}

void IngameGui::ShowComboCounter(int curCombo, int rageMode, const std::string& rageModeText,
                                 float comboInterruptTime)
{
    // The display only learns whether a combo state is on: 0 means off, any other number means on.
    if (ComboDisplay* display = comboDisplay.Get())
        display->Show(curCombo, rageMode != 0, rageModeText, comboInterruptTime);
}

void IngameGui::HideComboCounter()
{
    if (ComboDisplay* display = comboDisplay.Get())
        display->hide();
}

void IngameGui::showDamageReportTexts(AttackingObject*, Attackable*, const DamageReport& report)
{
    // Any critical hit, the hero's or on the hero, waits for the next counted hit.
    if (ComboDisplay* display = comboDisplay.Get(); display && report.wasCrit)
        display->ShowText(critText);
}

HeroHealthBar& IngameGui::PlayerHealthBar()
{
    // A display without a health bar shows nothing of the hero's life.
    struct NoHealthBar final : HeroHealthBar
    {
        void actHealthBar() override {}
        void glowHitOutline() override {}
        void changePortrait(const std::string&) override {}
        void buffChanged(BuffableObject&) override {}
    };
    // Callers get a reference, so an object must exist even without a bar. This one holds no data
    // and lives as long as the program, so all displays can share it.
    static NoHealthBar none;
    if (HealthBar* bar = playerHealthBar.Get())
        return *bar;
    return none;
}

EmblemSlot* IngameGui::SpellDisplay()
{
    return spellDisplay.Get();
}

void IngameGui::ActivateEmblem(const std::string& category)
{
    // The category completes the sprite name: "fire" would give "buttonEmblem_fire".
    // DeactivateEmblem() puts the plain attack picture back on the same button.
    if (ButtonHandler* button = actionButton1.Get())
        button->SetSprite("buttonEmblem_" + category, true, true, true, false);
}

void IngameGui::DeactivateEmblem()
{
    if (ButtonHandler* button = actionButton1.Get())
        button->SetSprite("buttonAttack", true, true, true, false);
}

void IngameGui::showPopup(GameObject& popup, const Transform& target, const std::string& text)
{
    World* world = GetGameObject()->GetWorld();
    if (!world)
        return;
    // The template itself stays untouched, so it can serve for any number of pop-ups. The copy
    // hangs under this display's transform, which is also the container given to showText().
    GameObject* copy = world->Instantiate(popup, GetTransform());
    if (!copy)
        return;
    copy->SetActive(true);
    for (const auto& component : copy->Components())
        if (auto* rising = dynamic_cast<PopupText*>(component.get()))
        {
            rising->showText(text, *GetTransform(), target.Position(), mainCamera.Get(), aspectRatio);
            return;
        }
}

void IngameGui::ShowGoldPopup(const Transform& target, const std::string& text)
{
    if (GameObject* popup = popupGold.Get())
        showPopup(*popup, target, text);
}

void IngameGui::ShowNotification(const std::string& headline, const std::string& message)
{
    if (NotificationManager* box = notificationManager.Get())
        box->ShowMessage(headline, message);
}

void IngameGui::actionPressed(int button, const ButtonHandler& caller)
{
    // While hidden the buttons pass nothing, releases included.
    Maybe<ControlManager> control = ScopeOf(*this).Find<ControlManager>();
    // The hidden check comes before the hook is chosen, so the hero's input hears nothing from the
    // buttons during a pause or after the game-over screen.
    if (interfaceIsHidden || !control)
        return;
    // Any number other than 0 and 1 falls to the third hook; wireButtons() sends only 0 to 2. The
    // reference avoids copying the delegate.
    const ControlManager::ButtonDelegate& hook = button == 0   ? control->OnAction1Pressed
                                                 : button == 1 ? control->OnAction2Pressed
                                                               : control->OnAction3Pressed;
    // The hook receives the state and not just an event: true for a press, false for a release.
    if (hook)
        hook(caller.IsPressed());
}

void IngameGui::ClickedWinningCheat()
{
    if (links.defeatMiniBoss)
        links.defeatMiniBoss();
}

void IngameGui::RemapReferences(const ObjectMap& map)
{
    // References set up with the scene are redirected through the map. The main camera is not
    // among them, since StartUnit() looks it up. A new reference to a part of the display needs
    // its own line here.
    map.Remap(joystickFixed);
    map.Remap(joystickDetached);
    map.Remap(actionButton1);
    map.Remap(actionButton2);
    map.Remap(actionButton3);
    map.Remap(cheatWin);
    map.Remap(pauseButton);
    map.Remap(pauseWin);
    map.Remap(compassContainer);
    map.Remap(popupGold);
    map.Remap(spellDisplay);
    map.Remap(manaBar);
    map.Remap(tutorialController);
    map.Remap(notificationManager);
    map.Remap(comboDisplay);
    map.Remap(gameOverScreen);
    map.Remap(compass);
    map.Remap(playerHealthBar);
}

} // namespace qg
