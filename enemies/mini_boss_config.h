/*
 * Holds the tuning for the conversion and pointers to the parts it changes. SetStats looks those
 * parts up, so the pointers are null before Init.
 */
#pragma once

#include "units/services/enemy_services.h"

namespace qg
{

// Turns an ordinary enemy into the level's mini boss.
class MiniBossConfig : public MiniBossPart
{
public:
    QG_COMPONENT(MiniBossConfig)

    float scaleFactor = 1.2f;
    float maxLifeFactor = 2.0f;
    float chanceForHitAni = 0.2f;
    float attackDamageFactor = 1.2f;
    float attackCooldownFactor = 1.5f;
    float critChanceFactor = 0.5f;
    float speedFactor = 0.8f;
    // Lower bound for the crit chance, taken before critChanceFactor is applied.
    float minCritChance = 0.0f;

    void Init() override;
    void SetAppearance();
    void SetStats();

    class AttackingObject* attackingObject = nullptr;
    class Attackable* attackable = nullptr;
    class MovingObject* movingObj = nullptr;
};

} // namespace qg
