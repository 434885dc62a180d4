/*
 * Polls the number keys at each update and passes a press to the running level's LevelManager,
 * doing nothing while Enabled is off or no such manager exists.
 */
#include "game/level_ending_keys.h"

#include "game/game.h"
#include "game/level_manager.h"
#include "engine/input/input.h"

namespace qg
{

void LevelEndingKeys::Update()
{
    LevelManager* endings = Enabled ? Game::LevelManager() : nullptr;
    if (!endings)
        return;
    const Input& input = Input::Global();
    // The else chain lets one ending through per update; with 1 and 3 pressed together, 1 wins.
    if (input.GetKeyDown(Key::Num1))
        endings->OpenChest();
    else if (input.GetKeyDown(Key::Num2))
        endings->QuestComplete();
    else if (input.GetKeyDown(Key::Num3))
        endings->LostGame();
}

} // namespace qg
