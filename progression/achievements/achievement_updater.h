#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class AchievementManager;

// Checks every 5 real seconds whether the last achievement is reached, so
// that the check goes on while the game is paused.
class AchievementUpdater : public Component
{
public:
    QG_COMPONENT(AchievementUpdater)

    static constexpr float INTERVAL = 5.0f;

    void Start() override;

    // The manager checked; the game-wide one when none is set.
    AchievementManager* manager = nullptr;

private:
    Routine checkAchievements();
};

} // namespace qg
