#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace qg
{

class GameObject;
class MonoHolder;

// What the unit parts read, write and call of an enemy's own parts. The
// enemies folder's parts derive from these, so the unit registry, the life
// part and the movement see an enemy only through them.

// The root part of an enemy unit: the flags the level endings read and the
// difficulty scale the unit registry applies.
class EnemyRoot : public Component
{
public:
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
    virtual void SetDifficultyScale(float scale) = 0;
    virtual float DifficultyScale() const = 0;
};

// The part that turns an ordinary enemy into the level's mini boss.
class MiniBossPart : public Component
{
public:
    virtual void Init() = 0;
};

// The spawner that made a mob.
class MobSource : public Component
{
public:
    // Takes the mob out of the spawner's list (and tells its listeners) when
    // the list held it; else nothing.
    virtual void RemoveMob(GameObject* mob) = 0;
};

// What the unit registry asks of the enemies folder beyond the parts; the game
// context hands it out.
struct EnemyServices
{
    // Adds a mini-boss configuration with its defaults to an enemy that has none.
    std::function<MiniBossPart*(GameObject&)> addMiniBossConfig;
};

} // namespace qg
