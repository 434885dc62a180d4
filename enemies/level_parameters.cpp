/*
 * Works out a level's difficulty, mob density, drops and emblem types from a fixed table and the
 * player's standing. The overload that takes a scope gathers the standing and a name for the log,
 * then passes both to the other one, which does the arithmetic without a scope.
 */
#include "enemies/level_parameters.h"

#include "core/context/context.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "core/records/player_stats.h"
#include "engine/core/log.h"

#include <string>

namespace qg
{

namespace
{
// A level's balance row; scaled rows multiply the player's difficulty
// multiplier into their difficulty.
struct BalanceRow
{
    int levelId;
    float difficulty;
    bool scaled;
    float mobDensity;
    int goldDrop;
    int emblemDrop;
};

// Rows are found by id, not by position, because the ids have gaps: 1 is absent and 100 follows
// 13.
constexpr BalanceRow rows[] = {
    {0, 0.6f, true, 0.9f, 350, 0},  {2, 0.65f, true, 0.8f, 400, 3},    {3, 0.8f, true, 1.0f, 450, 3},
    {4, 1.0f, false, 1.0f, 100, 0}, {5, 1.0f, true, 0.9f, 500, 3},     {6, 0.75f, true, 0.9f, 550, 3},
    {7, 1.0f, false, 1.0f, 0, 0},   {8, 0.9f, true, 1.0f, 600, 3},     {9, 1.0f, true, 1.0f, 650, 3},
    {10, 1.0f, false, 1.0f, 0, 0},  {11, 1.0f, true, 1.0f, 700, 3},    {12, 1.0f, true, 1.0f, 750, 3},
    {13, 1.0f, false, 1.0f, 0, 0},  {100, 1.0f, false, 1.0f, 1000, 3},
};

const BalanceRow* rowFor(int levelId)
{
    for (const BalanceRow& row : rows)
        if (row.levelId == levelId)
            return &row;
    return nullptr;
}
} // namespace

LevelParameters LevelParameters::GetParametersForLevel(int levelId, const Context& scope)
{
    // Without the root (tests, tools) the player is new and the level unnamed.
    PlayerStanding standing;
    std::string name;
    if (Maybe<PlayerStats> stats = scope.Find<PlayerStats>())
    {
        standing = {stats->DifficultyMultiplier(), stats->Prestige(), stats->UnlockedLevel()};
        // Without the texts the name stays empty, and the log shows the level's number instead.
        if (Maybe<XpathHelper> texts = scope.Find<XpathHelper>())
            name = Props::LEVEL_GetLevelName(levelId, *texts, *stats);
    }
    return GetParametersForLevel(levelId, standing, name);
}

LevelParameters LevelParameters::GetParametersForLevel(int levelId, const PlayerStanding& player,
                                                       const std::string& levelName)
{
    LogMessage("DIFFICULTY FOR LEVEL: " + (levelName.empty() ? std::to_string(levelId) : levelName));
    LevelParameters parameters;
    if (const BalanceRow* row = rowFor(levelId))
    {
        parameters.difficulty = row->scaled ? row->difficulty * player.difficultyMultiplier : row->difficulty;
        parameters.mobDensity = row->mobDensity;
        parameters.goldDrop = row->goldDrop;
        parameters.emblemDrop = row->emblemDrop;
    }
    else
        LogWarning("No balance for level " + std::to_string(levelId) + "; using the defaults");
    // Applies to levels without a row too. Level 2 with a multiplier of 1.2 and prestige 2 gives
    // 0.65 * 1.2 = 0.78, then 0.78 - 0.06 + 0.10 = 0.82; its density goes from 0.8 to 0.86.
    parameters.difficulty = parameters.difficulty - 0.06f + 0.05f * float(player.prestige);
    parameters.mobDensity += 0.03f * float(player.prestige);
    LogMessage("Autobalance Difficulty: " + std::to_string(parameters.difficulty));
    // Has to come before the <= 3 test, which would also take 2 and add Ice. From 4 on, all three
    // types are given.
    if (player.unlockedLevel == 2)
        parameters.emblemTypes = {EmblemType::Fire};
    else if (player.unlockedLevel <= 3)
        parameters.emblemTypes = {EmblemType::Fire, EmblemType::Ice};
    else
        parameters.emblemTypes = {EmblemType::Fire, EmblemType::Ice, EmblemType::Vampire};
    return parameters;
}

} // namespace qg
