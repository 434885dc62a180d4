#pragma once

#include "engine/scene/component.h"

namespace qg
{

class MonoHolder;

// The root part of an enemy unit: the flags the level endings read and the
// difficulty scale the unit registry applies.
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
    MonoHolder* monoHolder = nullptr;

    bool IsMiniBoss() const { return miniBoss; }

    // The scale replaces the one applied before; applying one twice equals
    // applying it once.
    void SetDifficultyScale(float scale) { difficultyScale = scale; }
    float DifficultyScale() const { return difficultyScale; }

private:
    float difficultyScale = 1.0f;
};

} // namespace qg
