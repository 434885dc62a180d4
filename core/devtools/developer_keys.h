#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Developer key bindings of a scene: F8 starts or stops the frame capture,
// F10 takes a screenshot, F11 one without the interface, F12 hides or shows
// the interface.
class DeveloperKeys : public Component
{
public:
    QG_COMPONENT(DeveloperKeys)

    void Update() override;
};

} // namespace qg
