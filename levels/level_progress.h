#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "units/services/level_flow.h"

#include <optional>
#include <vector>

namespace qg
{

class Attackable;
class Context;
class DarkMageQuest;
class EnemyRoot;
class MapBlock;
class OgerLordQuest;
class Quest;

// How far the hero has come along the level's main path (or, on an end-boss
// level, through the boss fight), backtracking along it, and where the next
// goal lies.
class LevelProgress final : public LevelGoals
{
public:
    static constexpr int CHECK_EVERY_NTH_FRAME = 4;
    static constexpr int BACKTRACK_TRESHOLD = 3;

    // Follows the hero, the sections and the boss of the scope's level.
    explicit LevelProgress(const Context& scope) : scope(scope) {}

    void StartUnit();
    void UpdateUnit();
    float Progress() const { return progress; }
    float FarthestProgress() const { return farthestProgress; }
    bool IsBacktracking() const;
    void ShowQuestGoal(Quest& quest) override;
    Vec3 GetStartGoalPosition() override;
    std::optional<Vec3> GetGoalPosition();

    int CurrentBlock() const { return currentBlock; }
    int FarthestMapBlock() const { return farthestMapBlock; }
    int Backtrack() const { return backtrack; }

private:
    void takeBlocks();
    void checkBlock();
    float bossProgress();
    void setProgress(float value);
    int indexOnMainPath(const MapBlock* block) const;
    MapBlock* nextBlockOnMainPath(MapBlock* from);
    MapBlock* heroBlock() const;

    bool isBossLevel() const;
    int levelId() const;

    const Context& scope;
    std::vector<MapBlock*> blocks;
    bool blocksTaken = false;
    int currentBlock = 0;
    int farthestMapBlock = 0;
    int backtrack = 0;
    float progress = 0.0f;
    float farthestProgress = 0.0f;
    int updateTicker = 0;
    MapBlock* lastTrackedMapBlock = nullptr;
    Quest* currentTrackedQuest = nullptr;
    // Weak: the boss and the quests may go before the level does.
    Ref<EnemyRoot> boss;
    Ref<Attackable> bossAttackable;
    Ref<OgerLordQuest> ogerLordQuest;
    Ref<DarkMageQuest> darkMageQuest;
};

} // namespace qg
