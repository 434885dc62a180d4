#pragma once

namespace qg
{

class AchievementManager;
class CharacterStatsManager;
class PlayerStats;
class SkillManager;
class UpgradeManager;
class WeaponManager;

// Joins the game-wide records that reach one another after all are made:
// the equipped weapon's damage and attribute points, the achievement
// counters fed by progress, attributes, weapons and skills, and review
// mode's experience and skill discoveries.
void ConnectProgression(PlayerStats& playerStats, CharacterStatsManager& characterStats,
                        UpgradeManager& upgrades, WeaponManager& weapons, SkillManager& skills,
                        AchievementManager& achievements);

} // namespace qg
