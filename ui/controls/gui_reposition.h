#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

// Moves an element to another place in builds without touch controls.
class GUIReposition : public Component
{
public:
    QG_COMPONENT(GUIReposition)

    bool repositionOnStandalone = false;
    Vec3 repositionPos{0.0f};

    void Awake() override;
    // Without touch controls: the new place, from which its slide then starts.
    void Apply(bool hasTouchControls);
};

} // namespace qg
