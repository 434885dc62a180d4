#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "units/services/ui_services.h"

#include <functional>
#include <string>

namespace qg
{

class Attackable;
class AttackingObject;
class ButtonHandler;
class Camera;
class ComboDisplay;
class Compass;
class HealthBar;
class EmblemManager;
class ManaBar;
class PlayerSpells;
class Joystick;
class NotificationManager;
class PauseWin;
class TutorialController;
class Transform;
struct DamageReport;

// What the display reaches outside the interface; the level's start-up
// wiring fills it in. One left unset does nothing.
struct IngameGuiLinks
{
    std::function<void()> saveGame;
    std::function<void()> defeatMiniBoss; // the developer win button
    std::function<int()> levelId;
    std::function<Attackable*()> heroLife;
    std::function<PlayerSpells*()> heroSpells;
    std::function<float()> cameraYaw; // the camera rig's turn about the vertical axis
};

// A rising text over a point of the level; the pop-up templates carry one.
class PopupText
{
public:
    virtual ~PopupText() = default;
    virtual void showText(const std::string& text, Transform& container, const Vec3& worldPosition,
                          Camera* camera, float aspectRatio) = 0;
};

// The root of the display over a running level: holds its parts, wires the
// action buttons and the pause button, slides the whole display out and in
// around the intro, the pause window and the end of the level, and passes
// the action buttons to the hero's input.
class IngameGui : public Component, public LevelDisplay
{
public:
    QG_COMPONENT(IngameGui)

    Ref<Joystick> joystickFixed;
    Ref<Joystick> joystickDetached;
    Ref<ButtonHandler> actionButton1; // attack; shows the active emblem
    Ref<ButtonHandler> actionButton2; // dash
    Ref<ButtonHandler> actionButton3; // emblem
    Ref<ButtonHandler> cheatWin;
    Ref<ButtonHandler> pauseButton;
    Ref<HealthBar> playerHealthBar;
    Ref<GameObject> compassContainer;
    Ref<GameObject> popupGold;
    Ref<EmblemManager> spellDisplay;
    Ref<ManaBar> manaBar;
    Ref<TutorialController> tutorialController;
    Ref<NotificationManager> notificationManager;
    Ref<ComboDisplay> comboDisplay;
    Ref<PauseWin> pauseWin;
    Ref<GameObject> gameOverScreen;
    Ref<Compass> compass;

    bool interfaceIsHidden = true;
    bool onScreenControlsEnabled = false;
    bool isTutorialMode = false;
    Ref<Camera> mainCamera;
    float aspectRatio = 1.0f; // interface units per screen pixel
    std::string critText;
    std::string dodgeText;

    IngameGuiLinks links;

    static constexpr Vec2 COMPASS_WITH_CONTROLS{-0.17f, -0.4f};
    static constexpr Vec2 COMPASS_WITHOUT_CONTROLS{-0.415f, -0.38f};
    static constexpr float GAME_OVER_START_SCALE = 3.0f;
    static constexpr float GAME_OVER_DURATION = 0.2f;
    static constexpr float SLIDE_START_DELAY = 1.0f;

    void AwakeUnit();
    void StartUnit();
    void Reset();
    void UpdateOnScreenControls(bool enableOnScreenControls);
    bool OnScreenControlsEnabled() const { return onScreenControlsEnabled; }
    // The stick in use: the fixed one when the setting says so.
    Joystick* OnScreenJoystick() const;

    void ClickedPause();
    void HideInterface();
    void ShowInterface() override;
    void ShowGameOverScreen();
    bool InterfaceShown() const { return !interfaceIsHidden; }

    // The combo display: hits, the combo state as its number, its text and
    // the combo window in seconds.
    void ShowComboCounter(int curCombo, int rageMode, const std::string& rageModeText,
                          float comboInterruptTime) override;
    void HideComboCounter() override;
    void ShowGoldPopup(const Transform& target, const std::string& text) override;
    void ShowNotification(const std::string& headline, const std::string& message) override;
    HeroHealthBar& PlayerHealthBar() override;
    EmblemSlot* SpellDisplay() override;
    // The emblem's picture on the attack button, by the skill's category.
    void ActivateEmblem(const std::string& category);
    void DeactivateEmblem();
    // The texts of one hit report (the critical-hit text).
    void showDamageReportTexts(AttackingObject* source, Attackable* target, const DamageReport& report);
    // A copy of the template rising with the text over the target's place.
    void showPopup(GameObject& popup, const Transform& target, const std::string& text);

    void RemapReferences(const ObjectMap& map) override;

private:
    void actionPressed(int button, const ButtonHandler& caller);
    void ClickedWinningCheat();
    void UpdateOnScreenJoystick();
    bool analogStickIsFixed() const;
    // Its slide tween, if it has one.
    static void slide(GameObject* object, bool in);
    static GameObject* objectOf(const Ref<ButtonHandler>& button);
    void wireButtons();
    // The tutorial level's queue, or the first combo lesson not yet learned.
    void startTutorial();
};

} // namespace qg
