#include "core/devtools/debug_game.h"

#include "core/context/scope.h"
#include "core/devtools/developer_links.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace qg
{

void DebugGame::Update()
{
    if (!Input::Global().GetKeyDown(Key::F9))
        return;
    // Paused, a window is open (F9 is also the options window's hidden
    // reveal): a rebuild under it would leave the game paused with no window.
    if (Time::TimeScale() == 0.0f)
        return;
    Maybe<DeveloperLinks> links = ScopeOf(*this).Find<DeveloperLinks>();
    if (links && links->restartLevel)
        links->restartLevel();
}

} // namespace qg
