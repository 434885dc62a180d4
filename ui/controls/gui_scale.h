#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace qg
{

// Fits the interface root on its object to the screen's shape: 320 units
// tall on a wide screen, 360 on a narrow one.
class GUIScale : public Component
{
public:
    QG_COMPONENT(GUIScale)

    static constexpr int WIDE_HEIGHT = 320;
    static constexpr int NARROW_HEIGHT = 360;

    static int ReferenceHeight(const ScreenInfo& screen = Screen::Info());

    void Start() override { ApplyScale(); }
    void ApplyScale();
};

} // namespace qg
