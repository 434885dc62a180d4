/*
 * Holds the two shared steps that need services: the time reset prefers the CustomTime instance
 * and falls back to the engine's Time, and music needs a LevelDriver in scope.
 */
#include "levels/cutscenes/cutscene_parts.h"

#include "core/context/scope.h"
#include "core/helpers/custom_time.h"
#include "engine/core/time.h"
#include "world/services/level_driver.h"

namespace qg::cutscene_parts
{

void ResetTimeScale()
{
    if (CustomTime* clock = CustomTime::Instance())
        clock->SetTimeScale(1.0f);
    else
        Time::SetTimeScale(1.0f);
}

void StartLevelMusic(const Component& part)
{
    if (Maybe<LevelDriver> level = ScopeOf(part).Find<LevelDriver>())
        level->PlayMusic();
}

} // namespace qg::cutscene_parts
