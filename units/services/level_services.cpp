/*
 * Finds the cutscene through the world's scope, testing findCutscene first because calling an
 * empty std::function throws.
 */
#include "units/services/level_services.h"

#include "core/context/scope.h"

namespace qg
{

Cutscene* FindLevelCutscene(World* world, LevelServices::SceneCutscene kind)
{
    auto levels = ScopeOf(world).Find<LevelServices>();
    return world && levels && levels->findCutscene ? levels->findCutscene(*world, kind) : nullptr;
}

} // namespace qg
