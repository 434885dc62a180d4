#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Sets its object onto the terrain on its first frame, then goes.
class GroundedObject : public Component
{
public:
    QG_COMPONENT(GroundedObject)
    void Start() override;
};

// Turns its object about its local z axis.
class GameObjectRotation : public Component
{
public:
    QG_COMPONENT(GameObjectRotation)
    void Update() override;

    int degPerSec = 45;
};

} // namespace qg
