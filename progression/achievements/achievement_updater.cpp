#include "progression/achievements/achievement_updater.h"

#include "core/startup/main.h"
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
        AchievementManager* checked = manager;
        if (!checked && Main::Instance())
            checked = &Main::AchievementManager();
        if (checked)
            checked->IsTrueDwarf();
    }
}

} // namespace qg
