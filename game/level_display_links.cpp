/*
 * Connects a level's display and control manager to the rest of the running level by filling their
 * link fields with lambdas. Most lambdas hold a Ref to the display and look up what they need at
 * each call, so a missing display or manager yields a neutral value such as 0, null or false. Link
 * ends by subscribing to the hero's level-up event. That event belongs to the root's managers,
 * which outlive a level, so OnDestroy has to take the handler off again.
 */
#include "game/level_display_links.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "core/records/character_stats_manager.h"
#include "core/records/save_game.h"
#include "engine/scene/game_object.h"
#include "game/game.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "levels/level_progress.h"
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
#include "units/hero/dwarf_attacking_object.h"
#include "units/hero/player.h"
#include "units/movement/control_manager.h"
#include "units/parts/unit_manager.h"
#include "world/services/level_driver.h"

#include <array>

namespace qg
{

namespace
{
// What the display's scope holds when a link is called.
template <class T> Maybe<T> inScopeOf(const Ref<IngameGui>& display)
{
    // The result is empty both when the display is gone and when its scope has no T, so callers
    // need one test for the two cases.
    IngameGui* gui = display.Get();
    return gui ? ScopeOf(*gui).Find<T>() : Maybe<T>();
}

// The unit manager can exist without a hero, so callers still have to test the pointer.
Player* hero(const Ref<IngameGui>& display)
{
    Maybe<UnitManager> units = inScopeOf<UnitManager>(display);
    return units ? units->Hero() : nullptr;
}
} // namespace

void LevelDisplayLinks::Link(IngameGui& gui, ControlManager& control)
{
    // Each lambda copies this Ref, so the links do not depend on the local after Link returns.
    Ref<IngameGui> display(&gui);
    const Context& scope = ScopeOf(*this);
    IngameGuiLinks& out = gui.links;
    out.levelId = [display]
    {
        Maybe<LevelDriver> driver = inScopeOf<LevelDriver>(display);
        return driver ? driver->LevelId() : 0;
    };
    out.defeatMiniBoss = []
    {
        if (LevelManager* endings = Game::LevelManager())
            endings->CHEAT_DefeatMiniBoss();
    };
    // The life is searched for in the children too, so it need not sit on the player's own object.
    out.heroLife = [display]() -> Attackable*
    {
        Player* player = hero(display);
        return player ? player->GetGameObject()->GetComponentInChildren<Attackable>() : nullptr;
    };
    out.heroSpells = [display]() -> PlayerSpells*
    {
        Player* player = hero(display);
        return player ? player->PlayerSpells() : nullptr;
    };
    // The turn about the vertical axis in world space; without a camera it reads 0, the same as an
    // unturned one.
    out.cameraYaw = [display]
    {
        Maybe<GameplayCam> rig = inScopeOf<GameplayCam>(display);
        return rig ? rig->GetTransform()->EulerAnglesWorld().y : 0.0f;
    };
    // A display may have no compass. The test is made once, here, so a compass set later would not
    // receive these links.
    if (Compass* compass = gui.compass.Get())
    {
        // An empty result stands both for a level without a goal and for no running level.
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
        compass->links.isBossLevel = [display]
        {
            Maybe<LevelDriver> driver = inScopeOf<LevelDriver>(display);
            return driver && driver->IsBossLevel();
        };
        // The tutorial controller is read from the display at each call, so one that is set after
        // Link is still found.
        compass->links.tutorialCompass = [display]
        {
            TutorialController* tutorial = display ? display->tutorialController.Get() : nullptr;
            return tutorial && tutorial->TutorialCompass();
        };
    }
    out.saveGame = [display]
    {
        if (Maybe<SaveGame> saves = inScopeOf<SaveGame>(display))
            saves->Save();
    };

    ControlLinks& in = control.links;
    // A missing stick reads as the zero vector, the same as a stick at rest.
    in.joystickPosition = [display]
    {
        Joystick* stick = display ? display->OnScreenJoystick() : nullptr;
        return stick ? stick->CurPosition() : Vec2(0.0f);
    };
    // The three button Refs are copied now, in order, so index 0 stands for actionButton1. Unlike
    // the joystick, a button replaced in the display later is not followed.
    std::array<Ref<ButtonHandler>, 3> buttons = {gui.actionButton1, gui.actionButton2, gui.actionButton3};
    for (size_t b = 0; b < 3; ++b)
    {
        // Each lambda keeps its own copy of one Ref. Capturing b or the array by reference would
        // leave it pointing at locals that end with Link.
        in.actionButtons[b] = [button = buttons[b]](bool pressed)
        {
            if (ButtonHandler* handler = button.Get())
                handler->HandleButtonPress(pressed);
        };
        // A missing button reports -1 as its press id, and 0 as its press time below.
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

    // Drops an earlier subscription first. On a second Link the new id would otherwise overwrite
    // the old one, and the first handler could no longer be removed.
    unsubscribe();
    // With no stats manager in scope nothing is added and the id stays 0, which unsubscribe takes
    // as nothing to remove.
    if (Maybe<CharacterStatsManager> character = scope.Find<CharacterStatsManager>())
        levelUpHandler = character->Level().levelUp.Add(
            [display](int)
            {
                IngameGui* g = display.Get();
                NotificationManager* box = g ? g->notificationManager.Get() : nullptr;
                XpathHelper* xpath = g ? ScopeOf(*g).Get<XpathHelper>() : nullptr;
                // The notice needs both the box and the text source; if either is missing, the
                // level-up passes without a message.
                if (!box || !xpath)
                    return;
                xpath->Reset();
                box->ShowMessage(xpath->GetLang("ingameGui/notifications/levelUp"), "");
            });
}

// Called from both Link and OnDestroy. The id is cleared even when the stats manager is already
// gone, so a repeated call does nothing.
void LevelDisplayLinks::unsubscribe()
{
    // The hero's level goes with the root, which may already be gone.
    if (levelUpHandler)
        if (Maybe<CharacterStatsManager> character = ScopeOf(*this).Find<CharacterStatsManager>())
            character->Level().levelUp.Remove(levelUpHandler);
    levelUpHandler = 0;
}

// Without this, each level played would leave one more dead handler on the level-up event.
void LevelDisplayLinks::OnDestroy()
{
    unsubscribe();
}

} // namespace qg
