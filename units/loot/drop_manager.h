#pragma once

#include "engine/scene/component.h"

namespace qg
{

// Distribution of the level's loot; the level driver starts and resets it.
class DropManager : public Component
{
public:
    QG_COMPONENT(DropManager)

    void StartUnit() { started = true; }
    void Reset() { started = false; }
    bool Started() const { return started; }

private:
    bool started = false;
};

} // namespace qg
