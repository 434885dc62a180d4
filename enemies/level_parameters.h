#pragma once

#include <vector>

namespace qg
{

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

    float difficulty = 1.0f;
    float mobDensity = 1.0f;
    int goldDrop = 0;
    float healthDrop = 0.0f;
    std::vector<EmblemType> emblemTypes;
    int emblemDrop = 0;

    // Logs "DIFFICULTY FOR LEVEL: " with the level's name and fills the
    // record for the level.
    static LevelParameters GetParametersForLevel(int levelId);
};

} // namespace qg
