#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Grows or shrinks an element with the device's element scale, by a share
// of it (the influence); builds without touch controls may use another
// share inside a level.
class GUIElementScale : public Component
{
public:
    QG_COMPONENT(GUIElementScale)

    float influence = 1.0f;
    bool overrideForStandalone = false;
    float overrideInfluence = 0.0f;

    void Awake() override;
    void Apply(float elementScale, bool hasTouchControls, bool inLevel);
};

} // namespace qg
