#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

class ControlManager;
class IngameGui;

// Joins the level display to the rest of a running level: the control
// manager reads its stick and presses its action buttons, the display calls
// the hero's action hooks, saves on pause and shows the level-up notice.
// Lives on the level driver's object for the length of the level.
class LevelDisplayLinks : public Component
{
public:
    QG_COMPONENT(LevelDisplayLinks)

    void Link(IngameGui& gui, ControlManager& control);
    void OnDestroy() override;

private:
    void unsubscribe();

    HandlerId levelUpHandler = 0;
};

} // namespace qg
