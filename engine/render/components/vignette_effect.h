#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qg
{

// Darkens the edges of the picture of the camera on the same object while
// enabled.
class VignetteEffect : public Component
{
public:
    QG_COMPONENT(VignetteEffect)

    float intensity = 0.45f;  // darkening at the corners, 0..1
    float smoothness = 0.45f; // width of the fade towards the centre
    Color color = Color::Black();
};

} // namespace qg
