/*
 * Checks how wins, losses and purchases change the player's progress. Each test gets its own
 * Records in a temporary folder, so saving writes a real file without touching other data. The
 * tests set the public counters directly to reach a late state of the game, then call one
 * operation and read the counters it changed. Callbacks to other parts of the game are replaced by
 * recorders.
 */
#include "records_fixture.h"

#include "engine/core/log.h"

namespace qg::test
{

class PlayerStatsTest : public RecordsTest
{
protected:
    // The order of these members matters: records is built from the folder's path and stats refers
    // into records. Destruction runs in reverse, so the folder outlives the records that use it.
    TempFolder temp;
    Records records{temp.path};
    PlayerStats& stats = *records.playerStats;
};

TEST_F(PlayerStatsTest, FirstTutorialWinOpensTheFirstActLevelAndSaves)
{
    // SolveLevel returns true when the win opens a level. The tutorial opens level 2 directly,
    // passing over level 1, and the save file appears without a separate call to save.
    EXPECT_TRUE(stats.SolveLevel(Props::LEVEL_TUTORIAL));
    EXPECT_EQ(stats.winsPerLevel[0], 1);
    EXPECT_EQ(stats.unlockedLevel, 2);
    EXPECT_EQ(stats.lastPlayedLevel, 0);
    EXPECT_EQ(stats.solvedLevel, 0);
    EXPECT_TRUE(std::filesystem::exists(temp.path / "savegame.xml"));
}

TEST_F(PlayerStatsTest, LevelsOpenAfterTheirWins)
{
    stats.unlockedLevel = 2;
    EXPECT_FALSE(stats.SolveLevel(2));
    EXPECT_FALSE(stats.SolveLevel(2));
    EXPECT_EQ(stats.unlockedLevel, 2);
    // The third win on level 2 opens level 3. The fourth still counts as a win but no longer adds
    // to levelProgress, because level 2 is not the furthest level any more.
    EXPECT_TRUE(stats.SolveLevel(2));
    EXPECT_EQ(stats.unlockedLevel, 3);
    EXPECT_EQ(stats.levelProgress, 3) << "wins while the level was the furthest";
    EXPECT_FALSE(stats.SolveLevel(2));
    EXPECT_EQ(stats.levelProgress, 3);
}

TEST_F(PlayerStatsTest, NewGamePlusNeedsEveryRuneFragment)
{
    stats.unlockedLevel = 13;
    // One fragment short of the 36 needed: the win opens nothing. With 36 the same call opens
    // level 14.
    stats.runeFragments = 35;
    EXPECT_FALSE(stats.SolveLevel(13));
    stats.runeFragments = 36;
    EXPECT_TRUE(stats.SolveLevel(13));
    EXPECT_EQ(stats.unlockedLevel, 14);
    EXPECT_FALSE(stats.SolveLevel(Props::LEVEL_PLUSMODE));
}

TEST_F(PlayerStatsTest, RandomLevelStreaks)
{
    std::vector<int> reported;
    stats.StreakWon = [&](int streak) { reported.push_back(streak); };
    // (streak, target) after each win, from target 1.
    const std::pair<int, int> after[] = {{1, 2}, {1, 3}, {2, 3}, {1, 4}};
    for (auto [streak, target] : after)
    {
        EXPECT_FALSE(stats.SolveLevel(Props::LEVEL_RANDOM));
        EXPECT_EQ(stats.RandomStreak(), streak);
        EXPECT_EQ(stats.StreakTarget(), target);
    }
    // The callback gets the streak as reached, before the restart: the second and fourth wins
    // report 2 and 3 although RandomStreak reads 1 afterwards.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 2, 3}));

    // Slot 15 of the win counts holds the current random level streak. LostStreak copies it to
    // LastStreak and then clears it.
    stats.winsPerLevel[15] = 3;
    stats.LostStreak();
    EXPECT_EQ(stats.LastStreak(), 3);
    EXPECT_EQ(stats.RandomStreak(), 0);
}

TEST_F(PlayerStatsTest, DifficultyFollowsLossesInARow)
{
    for (int i = 0; i < 5; ++i)
        stats.RebalanceDifficultyModifier(false);
    EXPECT_FLOAT_EQ(stats.DifficultyMultiplier(), 1.25f);
    stats.RebalanceDifficultyModifier(false);
    stats.RebalanceDifficultyModifier(false);
    // Five losses gave 1.25. Two more at 0.05 each would make 1.35, so the growth is held at 1.3.
    // A single win clears the losses and returns the multiplier to 1.
    EXPECT_FLOAT_EQ(stats.DifficultyMultiplier(), 1.3f);
    stats.RebalanceDifficultyModifier(true);
    EXPECT_EQ(stats.lossesInRow, 0);
    EXPECT_EQ(stats.winsInRow, 1);
    EXPECT_FLOAT_EQ(stats.DifficultyMultiplier(), 1.0f);
}

TEST_F(PlayerStatsTest, GamePlusKeepsTheStreakAndGold)
{
    stats.winsPerLevel = {1, 0, 3, 3, 1, 3, 3, 1, 3, 3, 1, 3, 3, 1, 0, 4};
    stats.money = 900;
    stats.actUnlocked.fill(true);
    stats.GamePlus();
    EXPECT_EQ(stats.prestige, 1);
    // Slots 2 to 14 are cleared, slot 1 is set to 1 although it was 0, and slot 15 keeps its
    // streak of 4. Unlocked acts are closed again, while gold stays.
    EXPECT_EQ(stats.winsPerLevel, (std::array<int, 16>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(stats.unlockedLevel, 2);
    EXPECT_EQ(stats.runeFragments, 1);
    EXPECT_EQ(stats.actUnlocked, (std::array<bool, 5>{}));
    EXPECT_EQ(stats.money, 900);
}

TEST_F(PlayerStatsTest, ReviewModeGrantsEverythingOnce)
{
    int experience = 0;
    int discovered = 0;
    stats.SetExperience = [&](int x) { experience = x; };
    stats.DiscoverAllSkills = [&] { ++discovered; };
    stats.Cheat();
    // Changed between the two calls so that a second grant would show: the first call sets
    // cheatModeActive, and the second then leaves gold and skills alone.
    stats.money = 10;
    stats.Cheat();
    EXPECT_TRUE(stats.cheatModeActive);
    EXPECT_EQ(stats.money, 10) << "only once";
    EXPECT_EQ(stats.skillPoints, 100);
    EXPECT_EQ(stats.unlockedLevel, 14);
    EXPECT_EQ(stats.runeFragments, 36);
    EXPECT_EQ(experience, 1000000);
    EXPECT_EQ(discovered, 1);
}

TEST_F(PlayerStatsTest, ActsAndKeys)
{
    // Valid acts are 0 to 4. An index outside them counts as unlocked, and unlocking act 9 below
    // is ignored instead of writing past the array.
    EXPECT_TRUE(stats.ActUnlocked(-1));
    EXPECT_TRUE(stats.ActUnlocked(5));
    EXPECT_FALSE(stats.ActUnlocked(0));
    stats.UnlockAct(0);
    stats.UnlockAct(9);
    EXPECT_TRUE(stats.ActUnlocked(0));

    // Enabled and unlocked are separate: act 0 was just unlocked but stays disabled, since that
    // depends on unlockedLevel. Level 6 lies in act 1, so act 1 is enabled and act 2, which starts
    // at level 8, is not.
    EXPECT_FALSE(stats.ActEnabled(0));
    EXPECT_TRUE(stats.ActEnabled(-1));
    stats.unlockedLevel = 6;
    EXPECT_TRUE(stats.ActEnabled(1));
    EXPECT_FALSE(stats.ActEnabled(2));

    LogCapture log;
    stats.TakeKey();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Player has no key! Can't take a key!"));
    EXPECT_EQ(stats.keys, 0);
    stats.AddKey();
    stats.TakeKey();
    EXPECT_EQ(stats.keys, 0);

    std::pair<int, int> gold;
    stats.GoldCollected = [&](int amount, int total) { gold = {amount, total}; };
    stats.AddMoney(30);
    stats.AddMoney(12);
    // The callback gets the amount just added and the new total, here 12 and 30 + 12. HasMoney
    // accepts a price equal to the total.
    EXPECT_EQ(gold, (std::pair<int, int>{12, 42}));
    EXPECT_TRUE(stats.HasMoney(42));
    EXPECT_FALSE(stats.HasMoney(43));

    stats.runeFragments = 5;
    // Reading has a side effect: the call returns the value remembered from the last call and
    // remembers the current one. The first call therefore gives 0 and the second 5.
    EXPECT_EQ(stats.RuneFragments_anim(), 0);
    EXPECT_EQ(stats.RuneFragments_anim(), 5);
}

} // namespace qg::test
