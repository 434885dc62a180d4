#pragma once

#include "engine/core/maths.h"

namespace qg
{

// What the input camera tells the components of the object a pointer works
// on. A component takes part by deriving from this too.
class UiEventReceiver
{
public:
    virtual ~UiEventReceiver() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnHover(bool /*hovered*/) {}
    // The pointer's movement since the last message, in screen pixels.
    virtual void OnDrag(const Vec2& /*delta*/) {}
    // Pointer events: down on the object under the pointer, up on the one it
    // went down on, exit when the pointer leaves the object it was over or lifts.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerExit() {}
};

} // namespace qg
