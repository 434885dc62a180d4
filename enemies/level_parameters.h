#pragma once

#include <string>
#include <vector>

namespace qg
{

class Context;

// The balance record of a level: difficulty, monster density and loot.
class LevelParameters
{
public:
    enum class EmblemType
    {
        Fire = 0,
        Ice = 1,
        Vampire = 2
    };

    // What the player's record adds to a level's balance.
    struct PlayerStanding
    {
        float difficultyMultiplier = 1.0f;
        int prestige = 0;
        int unlockedLevel = 0;
    };

    float difficulty = 1.0f;
    float mobDensity = 1.0f;
    int goldDrop = 0;
    float manaDrop = 1.5f;
    float healthDrop = 2.0f;
    std::vector<EmblemType> emblemTypes;
    int emblemDrop = 3;

    // Logs "DIFFICULTY FOR LEVEL: " with the level's name and builds the
    // record for the level and the player's record; the player's record and
    // the game's texts come from scope when it has them.
    static LevelParameters GetParametersForLevel(int levelId, const Context& scope);
    // The name shown is the level's number when levelName is empty.
    static LevelParameters GetParametersForLevel(int levelId, const PlayerStanding& player,
                                                 const std::string& levelName = {});
};

} // namespace qg
