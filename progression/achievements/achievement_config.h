#pragma once

namespace qg
{

class AchievementManager;

namespace AchievementConfig
{
// Adds the game's 24 achievements to the manager in table order, making the
// counters they watch.
void InitializeAchievements(AchievementManager& manager);
} // namespace AchievementConfig

} // namespace qg
