/*
 * Connects the developer components and their editable fields to the names that scene files use
 * for them. A renamed member only needs its pointer changed here, while a changed string no longer
 * matches existing scenes.
 */
#include "core/devtools/devtools_components.h"

#include "core/devtools/debug_drawer.h"
#include "core/devtools/debug_game.h"
#include "core/devtools/developer_keys.h"
#include "core/devtools/gif_capture.h"
#include "core/devtools/shadow_fx.h"
#include "engine/assets/component_registry.h"
#include "engine/render/components/camera.h"

namespace qg
{

// Has to run on a registry before scenes naming these components are loaded through it.
void RegisterDevtoolsComponents(ComponentRegistry& registry)
{
    registry.Register<DebugGame>("DebugGame")
        .Field("overrideLevelId", &DebugGame::overrideLevelId)
        .Field("levelId", &DebugGame::levelId)
        .Field("seed", &DebugGame::seed)
        .Field("overrideDifficulty", &DebugGame::overrideDifficulty)
        .Field("difficulty", &DebugGame::difficulty);
    // The private lastOnScreenControls and removed are left out, being state of the running
    // component.
    registry.Register<DebugDrawer>("DebugDrawer")
        .Field("drawPathfinderGrid", &DebugDrawer::drawPathfinderGrid)
        .Field("drawDoodadGrid", &DebugDrawer::drawDoodadGrid)
        .Field("drawDoodadTypes", &DebugDrawer::drawDoodadTypes)
        .Field("drawDoodadReachability", &DebugDrawer::drawDoodadReachability)
        .Field("drawMapTypes", &DebugDrawer::drawMapTypes)
        .Field("drawTerrainNodes", &DebugDrawer::drawTerrainNodes)
        .Field("drawSections", &DebugDrawer::drawSections)
        .Field("drawGroundRects", &DebugDrawer::drawGroundRects)
        .Field("drawBaseRects", &DebugDrawer::drawBaseRects)
        .Field("refreshCamera", &DebugDrawer::refreshCamera)
        .Field("onScreenControls", &DebugDrawer::onScreenControls);
    // Only the settings are listed; folders, times and counters are filled in by Start and
    // StartCapture. The camera is another object, hence Reference instead of Field.
    registry.Register<GifCapture>("GifCapture")
        .Field("framerate", &GifCapture::framerate)
        .Field("autoStop", &GifCapture::autoStop)
        .Field("stopAfter", &GifCapture::stopAfter)
        .Field("singleCam", &GifCapture::singleCam)
        .Reference("attachedCamera", &GifCapture::attachedCamera);
    // The last two have no fields to set, so their names alone are enough.
    registry.Register<DeveloperKeys>("DeveloperKeys");
    registry.Register<ShadowFX>("ShadowFX");
}

} // namespace qg
