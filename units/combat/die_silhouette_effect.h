#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qg
{

class SkinnedMeshRenderer;

// Fades the outline of a dying unit's model out over one second of game
// time, then removes itself. Models without an outline colour are left alone.
class DieSilhouetteEffect : public Component
{
public:
    QG_COMPONENT(DieSilhouetteEffect)

    static constexpr float dieDuration = 1.0f;

    void Start() override;
    void Update() override;

    SkinnedMeshRenderer* meshRenderer = nullptr;
    Color initColor;
    Color targetColor;
    float process = 0.0f;
};

} // namespace qg
