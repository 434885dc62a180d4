#include "progression/achievements/achievement_updater.h"

#include "core/helpers/service.h"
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
        if (!checked)
            checked = Service<AchievementManager>::Get();
        if (checked)
            checked->IsTrueDwarf();
    }
}

} // namespace qg
