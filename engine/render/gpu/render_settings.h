#pragma once

#include "engine/core/color.h"

namespace qg
{

// Scene-wide lighting and linear fog. Fog blends towards its colour from
// fogStartDistance (none) to fogEndDistance (full) in front of the camera.
struct RenderSettings
{
    Color ambientLight{0.35f, 0.35f, 0.4f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    static RenderSettings& Current();
    // Back to the values above (scene loads, tests).
    static void Reset() { Current() = RenderSettings(); }
};

} // namespace qg
