#include "core/devtools/debug_drawer.h"

#include "core/devtools/developer_links.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace qg
{

void DebugDrawer::Update()
{
    const DeveloperLinks& links = DeveloperLinks::Links();
    if (refreshCamera)
    {
        if (links.applyCameraPreset)
            links.applyCameraPreset();
        refreshCamera = false;
    }
    if (onScreenControls != lastOnScreenControls)
    {
        if (links.updateOnScreenControls)
            links.updateOnScreenControls(onScreenControls);
        lastOnScreenControls = onScreenControls;
    }
    if (!removed)
    {
        removed = true;
        Destroy(GetGameObject());
    }
}

} // namespace qg
