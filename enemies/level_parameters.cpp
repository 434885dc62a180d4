#include "enemies/level_parameters.h"

#include "core/startup/main.h"
#include "core/data/props.h"
#include "engine/core/log.h"

#include <string>

namespace qg
{

LevelParameters LevelParameters::GetParametersForLevel(int levelId)
{
    std::string name = Main::Instance()
                           ? Props::LEVEL_GetLevelName(levelId, Main::XPath(), Main::PlayerStats())
                           : std::to_string(levelId);
    LogMessage("DIFFICULTY FOR LEVEL: " + name);
    LevelParameters parameters;
    return parameters;
}

} // namespace qg
