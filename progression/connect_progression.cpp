/*
 * Wires the progression managers together through pointers and callbacks, so that the records can
 * reach them without holding them. The callbacks capture references, so the managers must live for
 * as long as the records may call them. Nothing is read during wiring; each callback looks up the
 * current state when it runs.
 */
#include "progression/connect_progression.h"

#include "core/records/character_stats_manager.h"
#include "core/records/player_stats.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/skills/skill_manager.h"
#include "progression/upgrades/upgrade_manager.h"
#include "progression/weapons/weapon_manager.h"

namespace qg
{

void ConnectProgression(PlayerStats& playerStats, CharacterStatsManager& characterStats,
                        UpgradeManager& upgrades, WeaponManager& weapons, SkillManager& skills,
                        AchievementManager& achievements)
{
    upgrades.SetWeaponManager(&weapons);
    weapons.SetAchievementManager(&achievements);
    skills.SetAchievementManager(&achievements);
    characterStats.CurrentWeaponAttributes = [&weapons]
    {
        const Weapon* weapon = weapons.CurrentWeapon();
        // With no weapon equipped the result is an empty list, so the caller needs no null check
        // of its own.
        return weapon ? weapon->AttributeProps() : std::vector<Props::WeaponAttrProps>();
    };
    characterStats.AddAchievementValue = [&achievements](const std::string& counter, int value)
    { achievements.AddValue(counter, value); };
    playerStats.GoldCollected = [&achievements](int amount, int total)
    { achievements.Gold_Collected(amount, total); };
    playerStats.StreakWon = [&achievements](int streak) { achievements.Streak_Won(streak); };
    // Level() is asked for on each call rather than captured once.
    playerStats.SetExperience = [&characterStats](int experience)
    { characterStats.Level().SetExperience(experience); };
    playerStats.DiscoverAllSkills = [&skills]
    {
        for (const auto& skill : skills.Skills())
            skill->Discover(false);
    };
}

} // namespace qg
