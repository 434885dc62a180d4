/*
 * Checks how one run's Statistic turns into medals, points and runes, and how Add folds a run into
 * running totals. Fields are set by hand and the Score methods read their current values, so a
 * changed field shows in the next call. The last tests cover the time text, an empty total and
 * saved numbers.
 */
#include "core/records/statistic.h"

#include <gtest/gtest.h>

namespace qg::test
{

namespace
{
std::vector<bool> achieved(const std::vector<Statistic::ScoreResult>& list)
{
    std::vector<bool> out;
    for (const auto& r : list)
        out.push_back(r.achieved);
    return out;
}
} // namespace

TEST(StatisticTest, KillMedalsRoundTheRequirementUp)
{
    Statistic run;
    run.totalEnemies = 17;
    // Exactly 12 kills earn the medal that requires 12: reaching the number is enough.
    run.killedEnemys = 12;
    auto medals = run.ScoreDefeatedEnemies();
    ASSERT_EQ(medals.size(), 3u);
    EXPECT_EQ(medals[0].requiredStr, "9");
    EXPECT_EQ(medals[1].requiredStr, "12");
    EXPECT_EQ(medals[2].requiredStr, "16");
    EXPECT_EQ(achieved(medals), (std::vector<bool>{true, true, false}));
}

TEST(StatisticTest, TimeMedalsNeedAWin)
{
    Statistic run;
    run.timeInSec = 5 * 60 + 59;
    EXPECT_EQ(achieved(run.ScoreTime()), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(run.ScoreTime()[0].requiredStr, "<6");
    run.levelLost = true;
    EXPECT_EQ(achieved(run.ScoreTime()), (std::vector<bool>{false, false, false}));
}

TEST(StatisticTest, LostRunsStillScoreTheirOtherMedals)
{
    Statistic totals;
    Statistic run;
    run.levelLost = true;
    run.totalEnemies = 10;
    run.killedEnemys = 10;
    run.highestCombo = 20;
    run.hiddenShrine = true;
    run.collectedMoney = 40;
    run.timeInSec = 30;
    // The 30 seconds earn no points because the run is lost.
    EXPECT_EQ(run.ScoreTotal(), 3 + 2 + 1);
    totals.Add(run, true);
    EXPECT_EQ(totals.totalScore, 6);
    EXPECT_EQ(totals.totalDeaths, 1);
    EXPECT_EQ(totals.totalWins, 0);
    EXPECT_EQ(totals.highestCombo, 20);
    EXPECT_EQ(totals.LastLevelStatistic().collectedMoney, 40);

    Statistic quit;
    quit.highestCombo = 50;
    quit.collectedMoney = 2;
    // Without scoring, the money is still summed, 40 + 2 = 42, but neither a death nor a win is
    // counted.
    totals.Add(quit, false);
    EXPECT_EQ(totals.highestCombo, 20) << "adding without scoring keeps the best chain";
    EXPECT_EQ(totals.collectedMoney, 42);
    EXPECT_EQ(totals.totalDeaths + totals.totalWins, 1);
}

TEST(StatisticTest, RuneMedalsFollowTheScore)
{
    Statistic run;
    run.runesLeft = 1;
    run.highestCombo = 30;
    run.timeInSec = 10;
    EXPECT_EQ(run.ScoreTotal(), 3 + 3 + 3) << "no enemies: the kill medals need none";
    // Nine points are well past the 3 of the first rune medal, yet with runesLeft at 1 one rune is
    // gained.
    EXPECT_EQ(run.RunesGained(), 1);
    EXPECT_EQ(run.ScoreRunes()[0].requiredStr, "3");
}

TEST(StatisticTest, TimeTextAndEmptyLastRun)
{
    Statistic run;
    // 2 min 5.7 s: the fraction is dropped and the seconds are padded to two digits. Minutes do
    // not roll over into hours.
    run.timeInSec = 125.7f;
    EXPECT_EQ(run.TimeMinSec(), "2:05");
    run.timeInSec = 3600;
    EXPECT_EQ(run.TimeMinSec(), "60:00");
    Statistic totals;
    EXPECT_EQ(totals.LastLevelStatistic().killedEnemys, 0);
    EXPECT_EQ(totals.LastLevelStatistic().timeInSec, 0.0f);
}

TEST(StatisticTest, SavedFloatsAreWholeNumbersWithinInt)
{
    Statistic totals;
    // Fractions are cut towards zero, so -3.7 gives -3, not -4. 1e20 exceeds int, where a plain
    // cast would be undefined, so the largest 32-bit value is stored.
    totals.timeInSec = 100.9f;
    totals.damageOutput = 1e20f;
    totals.movedDistance = -3.7f;
    SaveWriter writer;
    totals.WriteToXml(writer);
    std::string text = writer.ToText();
    EXPECT_NE(text.find("timeInSec=\"100\""), std::string::npos) << text;
    EXPECT_NE(text.find("damageOutput=\"2147483647\""), std::string::npos) << text;
    EXPECT_NE(text.find("movedDistance=\"-3\""), std::string::npos) << text;
}

} // namespace qg::test
