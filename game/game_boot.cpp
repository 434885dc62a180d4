/*
 * Registers the game's types, copies the command line options into the static settings other code
 * reads, then chooses the first scene. Registration has to come before LoadScene, since scene
 * files name the registered components. A negative level opens the splash; any other level loads
 * the main menu and is then stepped through the level menu into the game.
 */
#include "game/game_boot.h"

#include "core/data/props.h"
#include "engine/app/command_line.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/game_components.h"
#include "game/level_ending_keys.h"
#include "game/main.h"
#include "game/screen_manager.h"
#include "levels/desert/desert_levels.h"
#include "levels/forest/forest_levels.h"
#include "levels/ice/ice_levels.h"
#include "levels/stronghold/stronghold_levels.h"
#include "world/grid/pathfinder.h"

namespace qg
{

void RegisterGameLevels()
{
    RegisterDesertLevels();
    RegisterForestLevels();
    RegisterStrongholdLevels();
    RegisterIceLevels();
}

void BootGame(World& world, const CommandLine& options)
{
    // The flag is static, so a second boot in the same process skips the registration but still
    // applies the options again.
    static bool registered = false;
    if (!registered)
    {
        RegisterGameComponents(ComponentRegistry::Instance());
        RegisterGameResources(ResourceStore::Instance());
        RegisterGameLevels();
        registered = true;
    }
    if (!options.dataDir.empty())
        DataFolder::SetOverride(options.dataDir);
    // The option is in milliseconds and the setting in microseconds: 3 becomes 3000.
    Pathfinder::workerDelayMicros = options.slowPathWorkerMs * 1000;
    LevelEndingKeys::Enabled = options.devKeys || Props::ALLOW_EASY_DEV_CHEATS;
    // A run from the splash screen builds its levels from the seed too.
    if (options.seed)
        Game::OverwriteSeed(*options.seed);
    // Level 0 is a real level id, so absence is marked by a negative number.
    if (options.level < 0)
    {
        world.LoadScene("Splash");
        return;
    }
    world.LoadScene("MainMenu");
    // The root sets itself as the instance in its Awake. Main::ScreenManager() below dereferences
    // it without a test, so a scene without a root has to stop here.
    if (!Main::Instance())
    {
        LogError("The main menu scene has no root object; the level cannot start");
        return;
    }
    ScreenManager& screens = Main::ScreenManager();
    screens.SetSelectedLevel(options.level);
    screens.ChangeScreen(ScreenManager::Screens::LevelMenu);
    screens.ChangeScreen(ScreenManager::Screens::Game);
}

} // namespace qg
