#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace qg
{

// Keeps an anchored element inside a centred 16:9 area on screens twice as
// wide as tall or wider, where the corners lie out of reach or under a notch.
class GUISafeSpaceFix : public Component
{
public:
    QG_COMPONENT(GUISafeSpaceFix)

    // The inset in pixels and as a fraction of the screen width.
    static float Offset(const ScreenInfo& screen = Screen::Info());
    static float RelativeOffset(const ScreenInfo& screen = Screen::Info());

    void Start() override;
};

} // namespace qg
