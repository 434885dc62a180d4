#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

// Lets a focused button take left/right or up/down input as a value change
// instead of moving the focus.
class ButtonControl : public Component
{
public:
    QG_COMPONENT(ButtonControl)

    Event<float> OnHorizontal;
    Event<float> OnVertical;
    bool horizontalControl = false;
    bool verticalControl = false;

    void Horizontal(float amount) { OnHorizontal.Raise(amount); }
    void Vertical(float amount) { OnVertical.Raise(amount); }
};

} // namespace qg
