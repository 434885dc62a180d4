#pragma once

#include "engine/core/maths.h"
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
    // Drops a container's contents as pick-ups at the position; the level's
    // loot is not distributed yet, so nothing drops.
    void DropAt(class ItemContainer* container, const Vec3& position) { (void)container, (void)position; }

private:
    bool started = false;
};

} // namespace qg
