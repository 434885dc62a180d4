#pragma once

#include <vector>

namespace qg
{

class Attackable;
class Enemy;
class Player;

// The level's unit registry: what the level driver, the endings and the
// level progress use of it (the hero, the boss, the starting enemy count and
// the per-frame tick).
class UnitManager
{
public:
    Player* Hero() const { return hero; }
    Attackable* HeroAttackable() const;
    void SetHero(Player* value) { hero = value; }
    Enemy* Boss() const { return boss; }
    void SetBoss(Enemy* value) { boss = value; }
    int EnemyStartCount() const { return enemyStartCount; }
    void SetEnemyStartCount(int count) { enemyStartCount = count; }
    float Difficulty() const { return difficulty; }

    void BlockAllUnitPositions() {}
    void UpdateUnit() { ++updates; }
    void SetDifficulty(float value) { difficulty = value; }
    int Updates() const { return updates; }

private:
    Player* hero = nullptr;
    Enemy* boss = nullptr;
    int enemyStartCount = 0;
    float difficulty = 1.0f;
    int updates = 0;
};

} // namespace qg
