/*
 * Passes the camera and on-screen control switches to the level's links on the first update, then
 * destroys its own object.
 */
#include "core/devtools/debug_drawer.h"

#include "core/context/scope.h"
#include "core/devtools/developer_links.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

void DebugDrawer::Update()
{
    // Outside a level there is nothing to apply them to.
    Maybe<DeveloperLinks> links = ScopeOf(*this).Find<DeveloperLinks>();
    if (refreshCamera)
    {
        if (links && links->applyCameraPreset)
            links->applyCameraPreset();
        refreshCamera = false;
    }
    // Both flags start false, so only a switch turned on in the scene leads to a call.
    if (onScreenControls != lastOnScreenControls)
    {
        if (links && links->updateOnScreenControls)
            links->updateOnScreenControls(onScreenControls);
        lastOnScreenControls = onScreenControls;
    }
    if (!removed)
    {
        // Set before Destroy so that a further update can't ask for it twice.
        removed = true;
        Destroy(GetGameObject());
    }
}

} // namespace qg
