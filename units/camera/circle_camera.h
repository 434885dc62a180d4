#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Circles the hero at a fixed radius and height, looking at it.
class CircleCamera : public Component
{
public:
    QG_COMPONENT(CircleCamera)

    float radius = 4.0f;
    float rotPerSec = 180.0f;
    float yOffset = 2.0f;
    float lookOffset = 0.5f;
    float rota = 0.0f;

    void LateUpdate() override;
};

} // namespace qg
