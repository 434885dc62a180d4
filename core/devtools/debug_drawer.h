#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Developer switches on a scene object that removes itself on its first
// frame. The drawing switches only mean something to an editor's drawing
// pass, which the running game has none of.
class DebugDrawer : public Component
{
public:
    QG_COMPONENT(DebugDrawer)

    bool drawPathfinderGrid = false;
    bool drawDoodadGrid = false;
    bool drawDoodadTypes = false;
    bool drawDoodadReachability = false;
    bool drawMapTypes = false;
    bool drawTerrainNodes = false;
    bool drawSections = false;
    bool drawGroundRects = false;
    bool drawBaseRects = false;
    bool refreshCamera = false;
    bool onScreenControls = false;

    void Update() override;

private:
    bool lastOnScreenControls = false;
    bool removed = false;
};

} // namespace qg
