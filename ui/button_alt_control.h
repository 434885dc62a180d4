#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

// The glyph of the gamepad button shown beside a focused button.
class ButtonAltControl : public Component
{
public:
    QG_COMPONENT(ButtonAltControl)

    bool alwaysVisible = false; // the glyph also follows the enabled state
    Vec3 position{0.0f};        // the local position when created

    static constexpr float DEPTH_SHIFT = 0.5f;

    void Awake() override;
    void SetState(bool state);
};

} // namespace qg
