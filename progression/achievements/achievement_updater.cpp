/*
 * Runs an endless routine that waits, then has the achievement manager test its final achievement.
 */
#include "progression/achievements/achievement_updater.h"

#include "core/context/scope.h"
#include "progression/achievements/achievement_manager.h"

namespace qg
{

void AchievementUpdater::Start()
{
    StartRoutine(checkAchievements());
}

Routine AchievementUpdater::checkAchievements()
{
    for (;;)
    {
        co_await WaitForRealSeconds{INTERVAL};
        // Looked up afresh each round, so a manager set later is used and a round without one is
        // skipped.
        AchievementManager* checked = manager;
        if (!checked)
            checked = ScopeOf(*this).Get<AchievementManager>();
        if (checked)
            checked->IsTrueDwarf();
    }
}

} // namespace qg
