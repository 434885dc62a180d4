/*
 * Gathers what a state dump needs from the running game, for use as text or as a written file.
 * Both dump functions collect a new source on each call, so nothing is kept between dumps.
 */
#include "game/state_dump_source.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "game/main.h"
#include "ui/ingame_gui.h"

namespace qg
{

StateDumpSource CurrentStateDumpSource()
{
    StateDumpSource source;
    Game* game = Game::Instance();
    // Without a level the source carries at most the active scene's name; with no root or world it
    // keeps its defaults. The level fields below are filled when a Game exists.
    if (!game)
    {
        if (const Main* root = Main::Instance())
            if (const World* world = root->GetGameObject()->GetWorld())
                source.scene = world->ActiveScene();
        return source;
    }
    source.levelRunning = true;
    source.levelId = Game::LevelId();
    source.seed = game->Seed();
    source.units = Game::UnitManager();
    if (IngameGui* gui = Game::IngameGui())
        source.tutorial = gui->tutorialController.Get();
    return source;
}

std::string CurrentStateDump()
{
    return StateDump(CurrentStateDumpSource());
}

bool WriteCurrentStateDump(const std::string& path)
{
    return WriteStateDump(path, CurrentStateDumpSource());
}

} // namespace qg
