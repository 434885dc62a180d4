#pragma once

#include "units/services/level_flow.h"

namespace qg
{

// Decides how a level ends and leads to the next screen: the hero's death
// to the statistic, the chest to the chest pick, the story quest to the
// act's story, and a boss's death to the chest keeper's defeat or the
// end-boss sequence.
class LevelManager final : public LevelEndings
{
public:
    // Reports the level start to the achievements.
    LevelManager();

    void LostGame() override;
    void EnemyDied(EnemyRoot& enemy) override;
    void OpenChest() override;
    void QuestComplete() override;
    void DefeatActIVBoss() override;
    void CHEAT_DefeatMiniBoss();
    void CHEAT_WinLevel();

    bool chestOpened = false;
    bool bossDefeated = false;
    bool LevelWon() const { return levelWon; }

private:
    // The shared win steps; false when the level was already won.
    bool FinishGame();
    void defeatChestKeeper();
    void defeatEndBoss();
    static void GotoStatistic();
    static void GotoChestpick();
    static void GotoStory();

    bool levelWon = false;
};

} // namespace qg
