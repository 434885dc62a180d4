#pragma once

#include "engine/scene/component.h"

namespace qg
{

// The root part of an enemy unit: the flags the level endings read.
class Enemy : public Component
{
public:
    QG_COMPONENT(Enemy)

    bool isBoss = false;
    int sectionId = 0;
    bool isRevivable = false;
    bool removeScriptsOnDead = false;
    // Set where the template carries a mini-boss configuration.
    bool miniBoss = false;

    bool IsMiniBoss() const { return miniBoss; }
};

} // namespace qg
