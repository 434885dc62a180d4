#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Shake of the game camera, found below the gameplay camera.
class CameraShaker : public Component
{
public:
    QG_COMPONENT(CameraShaker)
};

} // namespace qg
