#pragma once

#include "engine/core/handle.h"
#include "units/combat/attackable.h"

namespace qg
{

class BossDarkMageBehaviour;

// The dark mage's life part: a hit plays the hit reaction only while the
// mage kneels, every dark hand of its current spawn phase dead.
class BossDarkMageAttackable : public Attackable
{
public:
    QG_COMPONENT(BossDarkMageAttackable)

    Ref<BossDarkMageBehaviour> darkMageBehaviour;

    void StartUnit() override;
    bool shouldGoToHit() override;
};

} // namespace qg
