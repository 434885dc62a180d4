/*
 * Drives a combo counter through hits, waiting and interruptions, and checks the state, window,
 * texts and points that follow. The fixture wires the counter to its own statistic, achievement
 * counters and game data, so results can be read there without a level. Hits are added without
 * stepping the world, so a combo cannot run out while it is being built; only Frame and Wait let
 * game time pass. The clock is shared by the whole process and is therefore reset around each
 * test.
 */
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/statistic.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "progression/achievements/achievement_manager.h"
#include "test_paths.h"
#include "units/combat/combo_counter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace qg::test
{
namespace
{

using State = ComboCounter::ComboState;

// The root element has to match the name given to FromText, and the state elements are written in
// lower case.
const char* const RAGE_TEXTS = R"(<gamesettings><ingameGui><ragemodes>
  <rage><text lang="en">Rage!</text></rage>
  <berserk><text lang="en">Berserk!</text></berserk>
  <wrathrush><text lang="en">Wrathrush!</text></wrathrush>
  <rageNotification><text lang="en">You are raging</text></rageNotification>
</ragemodes></ingameGui></gamesettings>)";

// The hero's combo counter reporting to a level statistic, achievement
// counters and game data of its own.
class ComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The world steps a global clock, so it starts afresh before anything reads the time.
        Time::Reset();
        saveGame.SetFolder(std::filesystem::temp_directory_path() / "qg-combo-test");
        // The statistics and achievements are built in this order because the achievement manager
        // takes a reference to the player statistics.
        playerStats = std::make_unique<PlayerStats>(saveGame);
        achievements = std::make_unique<AchievementManager>(saveGame, *playerStats);
        world = std::make_unique<World>();
        combo = world->CreateObject("Hero")->AddComponent<ComboCounter>();
        // The counter holds plain pointers to members of the fixture. They are set before the
        // first frame, so that its first update already sees them.
        combo->statistic = &statistic;
        combo->achievements = achievements.get();
        combo->gameData = &texts;
        Frame();
    }
    void TearDown() override
    {
        // The world goes first, while the objects its counter points to still exist.
        world.reset();
        Time::Reset();
    }
    void Frame(float seconds = 0.1f) { world->Step(seconds); }
    // Runs frames of 0.1 s until the given game time has passed.
    void Wait(float seconds)
    {
        double end = Time::GameTime() + seconds;
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // add one more frame of 0.1 s and cross a window's edge. The loop needs a running clock:
        // at time scale 0 it would not end, so the pause test counts frames instead.
        while (Time::GameTime() < end - 1e-6)
            Frame();
    }
    void Hits(int count)
    {
        for (int i = 0; i < count; ++i)
            combo->IncreaseCombo();
    }

    SaveGame saveGame;
    std::unique_ptr<PlayerStats> playerStats;
    std::unique_ptr<AchievementManager> achievements;
    Statistic statistic;
    XpathHelper texts = XpathHelper::FromText(RAGE_TEXTS, "gamesettings");
    std::unique_ptr<World> world;
    ComboCounter* combo = nullptr;
};

// One checkpoint: the combo count to reach and what the counter must report there. The window is
// the time in seconds a combo survives without a new hit.
struct HitRow
{
    int hit;
    State state;
    float factor, blood, window;
};

TEST_F(ComboTest, StatesFollowTheCount)
{
    // The pairs sit on both sides of the thresholds: 4 and 5, 9 and 10, 14 and 15. The row at 40
    // shows that nothing changes above the last one.
    const HitRow rows[] = {
        {1, State::NONE, 1.0f, 0.0f, 3},       {4, State::NONE, 1.0f, 0.0f, 3},
        {5, State::RAGE, 1.1f, 0.2f, 5},       {9, State::RAGE, 1.1f, 0.2f, 5},
        {10, State::BERSERK, 1.15f, 0.4f, 6},  {14, State::BERSERK, 1.15f, 0.4f, 6},
        {15, State::WRATHRUSH, 1.2f, 1.0f, 7}, {40, State::WRATHRUSH, 1.2f, 1.0f, 7},
    };
    for (const HitRow& row : rows)
    {
        SCOPED_TRACE(row.hit);
        // Only the missing hits are added, so the rows must be in rising order. Going from 5 to 9
        // adds 4, and from 15 to 40 adds 25.
        Hits(row.hit - combo->CurCombo());
        EXPECT_EQ(combo->CurrentComboState(), row.state);
        EXPECT_FLOAT_EQ(combo->GetRageMultiplier(), row.factor);
        EXPECT_FLOAT_EQ(combo->GetRageBloodChance(), row.blood);
        EXPECT_FLOAT_EQ(combo->maxComboInterruptTime, row.window);
        EXPECT_EQ(combo->WrathrushActive(), row.state == State::WRATHRUSH);
    }
    EXPECT_EQ(statistic.highestCombo, 40);
    EXPECT_EQ(achievements->GetValue("comboCount"), 40);
}

TEST_F(ComboTest, StateTextsComeFromTheGameData)
{
    LogCapture log;
    // Below five hits there is no state and the text is empty.
    EXPECT_EQ(combo->GetRageText(), "");
    Hits(5);
    EXPECT_EQ(combo->GetRageText(), "Rage!");
    Hits(5);
    EXPECT_EQ(combo->GetRageText(), "Berserk!");
    Hits(5);
    EXPECT_EQ(combo->GetRageText(), "Wrathrush!");
}

TEST_F(ComboTest, TheShippedGameDataNamesEveryStateAndItsNotification)
{
    std::ifstream in(std::string(QG_SOURCE_DATA) + "/gamesettings.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    XpathHelper shipped = XpathHelper::FromText(text.str(), "gamesettings");
    combo->gameData = &shipped;
    LogCapture log;
    for (const char* state : {"Rage", "Berserk", "Wrathrush"})
    {
        // Five more hits lead to the next state: 5, 10, then 15.
        Hits(5);
        EXPECT_EQ(combo->GetRageText(), state);
        combo->ShowComboStateNotification();
        EXPECT_TRUE(log.Contains(LogLevel::Message, std::string("Combo state: ") + state)) << state;
    }
    // Entries missing from the shipped data would leave this phrase in the log.
    EXPECT_FALSE(log.Contains("doesn't exist"));
}

TEST_F(ComboTest, TheWindowBreaksTheCombo)
{
    // The first combo of a level keeps the starting window of 3 s.
    Hits(2);
    Wait(2.9f);
    EXPECT_TRUE(combo->IsInCombo());
    // Together 3.2 s have passed, just beyond the window of 3 s.
    Wait(0.3f);
    EXPECT_FALSE(combo->IsInCombo());
    EXPECT_EQ(combo->CurCombo(), 0);
    EXPECT_EQ(achievements->GetValue("comboCount"), 0);

    // From WRATHRUSH the break returns to NONE with a window of 4 s.
    Hits(15);
    // Fifteen hits open a window of 7 s: 6.9 s keeps the combo and 7.2 s ends it.
    Wait(6.9f);
    EXPECT_TRUE(combo->IsInCombo());
    Wait(0.3f);
    EXPECT_FALSE(combo->IsInCombo());
    EXPECT_EQ(combo->CurrentComboState(), State::NONE);
    EXPECT_FLOAT_EQ(combo->maxComboInterruptTime, 4);
    EXPECT_EQ(statistic.highestCombo, 15);
}

TEST_F(ComboTest, BreaksBookCutPowerPoints)
{
    Hits(10);
    combo->interruptCombo(true);
    // The points fit the count to the power of 1.5 with the fraction cut: 10 gives 31.62, booked
    // as 31. The next combo of 4 gives exactly 8, for a sum of 39.
    EXPECT_EQ(statistic.comboPoints, 31);
    Hits(4);
    combo->interruptCombo(true);
    EXPECT_EQ(statistic.comboPoints, 39);
    // A break without a running combo books nothing.
    combo->interruptCombo(true);
    EXPECT_EQ(statistic.comboPoints, 39);
}

// With false the interruption spares a combo that has reached RAGE, so 4 hits are lost and 5
// survive. With true, as in the test above, even a combo of 10 ends.
TEST_F(ComboTest, HitsOnTheHeroBreakOnlyShortCombos)
{
    Hits(4);
    combo->interruptCombo(false);
    EXPECT_FALSE(combo->IsInCombo());
    EXPECT_EQ(statistic.comboPoints, 8);

    Hits(5);
    combo->interruptCombo(false);
    EXPECT_TRUE(combo->IsInCombo());
    EXPECT_EQ(combo->CurCombo(), 5);
    EXPECT_EQ(combo->CurrentComboState(), State::RAGE);
}

TEST_F(ComboTest, ThePausedGameKeepsTheCombo)
{
    Hits(3);
    Time::SetTimeScale(0.0f);
    // These are 10 real seconds, more than three times the window, yet no game time passes.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_TRUE(combo->IsInCombo());
    // Slow motion stretches the window: 3 game seconds take 12 real ones.
    Time::SetTimeScale(0.25f);
    // At a quarter of the speed, 110 frames are 11 real seconds but only 2.75 game seconds. The 20
    // frames further down bring that to 3.25, past the window of 3.
    for (int i = 0; i < 110; ++i)
        Frame();
    EXPECT_TRUE(combo->IsInCombo());
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_FALSE(combo->IsInCombo());
    Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace qg::test
