#include "enemies/level_parameters.h"

#include "engine/core/log.h"

#include <string>

namespace qg
{

LevelParameters LevelParameters::GetParametersForLevel(int levelId)
{
    LogMessage("DIFFICULTY FOR LEVEL: " + std::to_string(levelId));
    LevelParameters parameters;
    return parameters;
}

} // namespace qg
