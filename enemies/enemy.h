#pragma once

#include "units/services/enemy_services.h"

namespace qg
{

// The root part of an enemy unit.
class Enemy : public EnemyRoot
{
public:
    QG_COMPONENT(Enemy)

    void SetDifficultyScale(float scale) override { difficultyScale = scale; }
    float DifficultyScale() const override { return difficultyScale; }

private:
    float difficultyScale = 1.0f;
};

} // namespace qg
