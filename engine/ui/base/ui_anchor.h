#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/base/ui_pivot.h"

namespace qg
{

// Holds its object to a side of the screen. relativeOffset moves it by a
// fraction of the screen's width and height; pixelOffset by screen pixels.
// Applied at its first frame and by the roots before every drawing; z stays
// as it is.
class UiAnchor : public Component
{
public:
    QG_COMPONENT(UiAnchor)

    UiPivot side = UiPivot::Center;
    Vec2 relativeOffset{0.0f};
    Vec2 pixelOffset{0.0f};

    // The screen point the object is held to.
    Vec2 ScreenPoint() const;
    void Apply();
    void Start() override { Apply(); }
};

} // namespace qg
