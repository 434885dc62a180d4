#include "game/level_display_links.h"

#include "core/data/xpath_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/save_game.h"
#include "game/game.h"
#include "game/level_manager.h"
#include "levels/level_progress.h"
#include "game/main.h"
#include "engine/scene/game_object.h"
#include "ui/button_handler.h"
#include "ui/controls/joystick.h"
#include "ui/display/compass.h"
#include "ui/display/lifebar_manager.h"
#include "ui/display/notification_manager.h"
#include "ui/ingame_gui.h"
#include "ui/tutorial/tutorial_controller.h"
#include "units/attack/attacking_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/control_manager.h"
#include "units/hero/dwarf_attacking_object.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <array>

namespace qg
{

void LevelDisplayLinks::Link(IngameGui& gui, ControlManager& control)
{
    Ref<IngameGui> display(&gui);
    IngameGuiLinks& out = gui.links;
    out.controlManager = &control;
    out.levelId = [] { return Game::LevelId(); };
    out.defeatMiniBoss = []
    {
        if (LevelManager* endings = Game::LevelManager())
            endings->CHEAT_DefeatMiniBoss();
    };
    out.heroLife = []() -> Attackable*
    {
        UnitManager* units = Game::UnitManager();
        Player* hero = units ? units->Hero() : nullptr;
        return hero ? hero->GetGameObject()->GetComponentInChildren<Attackable>() : nullptr;
    };
    out.heroSpells = []() -> PlayerSpells*
    {
        UnitManager* units = Game::UnitManager();
        Player* hero = units ? units->Hero() : nullptr;
        return hero ? hero->PlayerSpells() : nullptr;
    };
    out.cameraYaw = []
    {
        GameplayCam* rig = Game::GameplayCam();
        return rig ? rig->GetTransform()->EulerAnglesWorld().y : 0.0f;
    };
    if (Compass* compass = gui.compass.Get())
    {
        compass->links.goalPosition = []() -> std::optional<Vec3>
        {
            LevelProgress* progress = Game::LevelProgress();
            return progress ? progress->GetGoalPosition() : std::nullopt;
        };
        compass->links.isBacktracking = []
        {
            LevelProgress* progress = Game::LevelProgress();
            return progress && progress->IsBacktracking();
        };
        compass->links.isBossLevel = [] { return Game::IsBossLevel(); };
        compass->links.tutorialCompass = [display]
        {
            TutorialController* tutorial = display ? display->tutorialController.Get() : nullptr;
            return tutorial && tutorial->TutorialCompass();
        };
    }
    DwarfAttackingObject::StrikeLinks().lifebarHitTarget = [](Attackable& target)
    {
        if (LifebarManager* bars = Game::LifebarManager())
            bars->HitTarget(&target);
    };
    AttackingObject::Links().showDamageReportTexts =
        [display](AttackingObject& source, Attackable& target, const DamageReport& report)
    {
        if (IngameGui* g = display.Get())
            g->showDamageReportTexts(&source, &target, report);
    };
    if (Main::Instance())
    {
        out.saveGame = [] { Main::SaveGame().Save(); };
        out.options = &Main::Options();
        out.xpath = &Main::XPath();
    }

    ControlLinks& in = control.links;
    in.joystickPosition = [display]
    {
        Joystick* stick = display ? display->OnScreenJoystick() : nullptr;
        return stick ? stick->CurPosition() : Vec2(0.0f);
    };
    std::array<Ref<ButtonHandler>, 3> buttons = {gui.actionButton1, gui.actionButton2, gui.actionButton3};
    for (size_t b = 0; b < 3; ++b)
    {
        in.actionButtons[b] = [button = buttons[b]](bool pressed)
        {
            if (ButtonHandler* handler = button.Get())
                handler->HandleButtonPress(pressed);
        };
        in.actionPressIds[b] = [button = buttons[b]]
        {
            ButtonHandler* handler = button.Get();
            return handler ? handler->PressId() : -1;
        };
        in.actionPressTimes[b] = [button = buttons[b]]
        {
            ButtonHandler* handler = button.Get();
            return handler ? handler->PressTime() : 0.0f;
        };
    }
    in.clickedPause = [display]
    {
        if (IngameGui* g = display.Get())
            g->ClickedPause();
    };

    unsubscribe();
    if (Main::Instance())
        levelUpHandler = Main::CharacterStatsManager().Level().levelUp.Add(
            [display](int)
            {
                IngameGui* g = display.Get();
                NotificationManager* box = g ? g->notificationManager.Get() : nullptr;
                if (!box)
                    return;
                XpathHelper& xpath = Main::XPath();
                xpath.Reset();
                box->ShowMessage(xpath.GetLang("ingameGui/notifications/levelUp"), "");
            });
}

void LevelDisplayLinks::unsubscribe()
{
    if (levelUpHandler && Main::Instance())
        Main::CharacterStatsManager().Level().levelUp.Remove(levelUpHandler);
    levelUpHandler = 0;
}

void LevelDisplayLinks::OnDestroy()
{
    unsubscribe();
}

} // namespace qg
