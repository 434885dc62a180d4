#pragma once

#include "engine/scene/component.h"

namespace qg
{

class MonoHolder;
class UnitBehaviour;

// The owner of a unit that does not walk (a thorn plant, a summoned object):
// it wakes and starts the animation, the body and the behaviour in that
// order and drives the behaviour and the animation each frame.
class StaticUnit : public Component
{
protected:
    // Fills the part table and wakes the parts and the behaviour.
    void wakeParts(UnitBehaviour* unitBehaviour);
    // The "stand" clip loops.
    void startParts();
    // The behaviour's frame, then the animation's unless the unit is dead or
    // a cutscene runs; false when the animation was left out.
    bool updateParts();

    MonoHolder* monoHolder = nullptr;

private:
    UnitBehaviour* behaviour = nullptr;
};

} // namespace qg
