#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Marks the shadow object of a group of breakables, which moves with them
// when the group breaks up.
class ShadowFX : public Component
{
public:
    QG_COMPONENT(ShadowFX)
};

} // namespace qg
