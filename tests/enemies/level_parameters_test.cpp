/*
 * Checks the balance values that GetParametersForLevel returns for a level id and a player's
 * standing. One table covers the level ids with a default standing, another varies losses and
 * prestige, and a third varies the unlocked level. The last test reads what a call writes to the
 * log. No state passes from one test to the next; they share only constant data.
 */
#include "enemies/level_parameters.h"
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

using Emblem = LevelParameters::EmblemType;
using Standing = LevelParameters::PlayerStanding;

struct Row
{
    int level;
    float difficulty; // with no losses and prestige 0, before the autobalance step
    float density;
    int gold;
    int emblems;
};

// Every level id with its row; 15 is the random level, which has none.
const Row rows[] = {
    {0, 0.6f, 0.9f, 350, 0}, {2, 0.65f, 0.8f, 400, 3},   {3, 0.8f, 1.0f, 450, 3},  {4, 1.0f, 1.0f, 100, 0},
    {5, 1.0f, 0.9f, 500, 3}, {6, 0.75f, 0.9f, 550, 3},   {7, 1.0f, 1.0f, 0, 0},    {8, 0.9f, 1.0f, 600, 3},
    {9, 1.0f, 1.0f, 650, 3}, {10, 1.0f, 1.0f, 0, 0},     {11, 1.0f, 1.0f, 700, 3}, {12, 1.0f, 1.0f, 750, 3},
    {13, 1.0f, 1.0f, 0, 0},  {100, 1.0f, 1.0f, 1000, 3}, {15, 1.0f, 1.0f, 0, 3},
};

TEST(LevelBalance, EveryLevelHasItsRowLessTheAutobalanceStep)
{
    for (const Row& row : rows)
    {
        LevelParameters p = LevelParameters::GetParametersForLevel(row.level, Standing{});
        // For level 3 this is 0.8 - 0.06 = 0.74. The density has no such step. The level id is
        // printed because the loop goes on after a failed row.
        EXPECT_NEAR(p.difficulty, row.difficulty - 0.06f, 1e-5f) << row.level;
        EXPECT_NEAR(p.mobDensity, row.density, 1e-5f) << row.level;
        EXPECT_EQ(p.goldDrop, row.gold) << row.level;
        EXPECT_EQ(p.emblemDrop, row.emblems) << row.level;
        EXPECT_FLOAT_EQ(p.manaDrop, 1.5f);
        EXPECT_FLOAT_EQ(p.healthDrop, 2.0f);
    }
}

TEST(LevelBalance, LossesScaleOnlyTheScaledRowsAndPrestigeRaisesEveryRow)
{
    // The difficulties in this table already have the autobalance step taken off, unlike those in
    // Row.
    struct Case
    {
        int level;
        Standing player;
        float difficulty;
        float density;
    };
    // Level 2 gives 0.65 * 1.1 = 0.715, plus 0.05 for one prestige, less 0.06, which is 0.705; its
    // density is 0.8 + 0.03. Level 100 gets twice the prestige share: 1.0 + 0.1 - 0.06 = 1.04, and
    // 1.06 for density.
    const Case cases[] = {
        {0, {1.0f, 0, 0}, 0.54f, 0.9f},    // the tutorial, no losses
        {2, {1.1f, 1, 0}, 0.705f, 0.83f},  // two losses in a row, prestige 1
        {100, {1.0f, 2, 0}, 1.04f, 1.06f}, // the arena at prestige 2
        {4, {1.3f, 0, 0}, 0.94f, 1.0f},    // a boss level ignores the losses
        {5, {1.3f, 0, 0}, 1.24f, 0.9f},    // a row of M alone
    };
    for (const Case& c : cases)
    {
        LevelParameters p = LevelParameters::GetParametersForLevel(c.level, c.player);
        EXPECT_NEAR(p.difficulty, c.difficulty, 1e-5f) << c.level;
        EXPECT_NEAR(p.mobDensity, c.density, 1e-5f) << c.level;
    }
}

TEST(LevelBalance, EmblemKindsFollowTheUnlockedLevel)
{
    struct Case
    {
        int unlocked;
        std::vector<Emblem> kinds;
    };
    const Case cases[] = {
        {0, {Emblem::Fire, Emblem::Ice}},
        {1, {Emblem::Fire, Emblem::Ice}},
        {2, {Emblem::Fire}},
        {3, {Emblem::Fire, Emblem::Ice}},
        {4, {Emblem::Fire, Emblem::Ice, Emblem::Vampire}},
    };
    // The level stays at 2 with neutral losses and prestige, so the unlocked level alone decides
    // the kinds.
    for (const Case& c : cases)
        EXPECT_EQ(LevelParameters::GetParametersForLevel(2, Standing{1.0f, 0, c.unlocked}).emblemTypes,
                  c.kinds)
            << c.unlocked;
}

TEST(LevelBalance, ALevelWithoutARowWarnsAndLogsItsAutobalance)
{
    LogCapture log;
    LevelParameters::GetParametersForLevel(15, Standing{});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No balance for level 15"));
    EXPECT_TRUE(log.Contains("DIFFICULTY FOR LEVEL: 15"));
    // The fallback difficulty of 1.0 less the step of 0.06.
    EXPECT_TRUE(log.Contains("Autobalance Difficulty: 0.94"));
    // Without this the warning for level 15 would still be held and the last check would fail.
    log.Clear();
    LevelParameters::GetParametersForLevel(2, Standing{});
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "No balance"));
}

} // namespace
} // namespace qg
