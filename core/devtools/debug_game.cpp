#include "core/devtools/debug_game.h"

#include "core/devtools/developer_links.h"
#include "engine/input/input.h"

namespace qg
{

void DebugGame::Update()
{
    if (!Input::Global().GetKeyDown(Key::F9))
        return;
    if (const auto& restart = DeveloperLinks::Links().restartLevel)
        restart();
}

} // namespace qg
