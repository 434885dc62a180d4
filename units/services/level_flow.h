#pragma once

#include "engine/core/maths.h"

namespace qg
{

class EnemyRoot;
class Quest;

// What the units call of the level's flow. The top's level endings and
// progress provide it while a level runs; the level context hands it out.

// How the level ends.
class LevelEndings
{
public:
    virtual void LostGame() = 0;
    virtual void EnemyDied(EnemyRoot& enemy) = 0;
    virtual void OpenChest() = 0;
    virtual void QuestComplete() = 0;
    // The act IV end boss is beaten (once per level).
    virtual void DefeatActIVBoss() = 0;

protected:
    ~LevelEndings() = default;
};

// Where the hero's goals lie along the level.
class LevelGoals
{
public:
    // The first goal from the level's start.
    virtual Vec3 GetStartGoalPosition() = 0;
    // The compass follows the quest's goal until the quest succeeds.
    virtual void ShowQuestGoal(Quest& quest) = 0;

protected:
    ~LevelGoals() = default;
};

} // namespace qg
