#pragma once

#include "units/services/level_services.h"

namespace qg
{

// The cutscene of that kind in the level scene; null when it has none.
Cutscene* FindSceneCutscene(World& world, LevelServices::SceneCutscene kind);

} // namespace qg
