#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Floating life bars over hit enemies.
class LifebarManager : public Component
{
public:
    QG_COMPONENT(LifebarManager)
};

} // namespace qg
