#pragma once

#include "core/records/writable.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_property.h"
#include "units/services/progression_services.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qg
{

class SaveGame;
class PlayerStats;

// Named counters fed by the whole game, and the achievements reached when
// the counters meet their conditions. Nothing is shown or reported outside
// the game. While review mode is active no counter changes.
class AchievementManager : public Writable, public AchievementCounters
{
public:
    static constexpr const char* KEY_AUTOATHENTICATE = "authenticate";

    AchievementManager(SaveGame& saveGame, PlayerStats& playerStats);
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;

    // The counter of that name, made at 0 when missing.
    AchievementProperty& Property(const std::string& name);
    // Its value; 0 for a counter that does not exist, which stays missing.
    int GetValue(const std::string& propertyName) const;
    // Add to or set a counter, making it with the value on first use.
    void AddValue(const std::string& propertyName, int value) override;
    void SetValue(const std::string& propertyName, int value);

    void Level_Start() { SetValue(AchievementProperty::COMBO_COUNT, 0); }
    void Level_Completed(int seconds);
    void Streak_Won(int streak) { SetValue(AchievementProperty::STREAK, streak); }
    void Player_Died() override { AddValue(AchievementProperty::PLAYER_DEATHS, 1); }
    void Enemy_Died() { AddValue(AchievementProperty::ENEMIES_KILLED, 1); }
    // The gold gained and the gold now owned; the highest total ever held is
    // kept.
    void Gold_Collected(int amount, int total);
    // By the object's name: barrels, rocks, vases, trunks.
    void Destroyed_Destructable(const std::string& name) override;
    void Equipped_Weapon(const std::string& id);
    void Unlocked_Skill() { AddValue(AchievementProperty::SKILLS_LEARNED, 1); }
    void Combo_Interrupted() override { SetValue(AchievementProperty::COMBO_COUNT, 0); }
    void PlusMode(int level) { SetValue(AchievementProperty::PLUS, level); }
    // Reached once every other achievement is.
    void IsTrueDwarf();

    void AddAchievement(Achievement achievement) { achievements.push_back(std::move(achievement)); }
    const std::vector<Achievement>& Achievements() const { return achievements; }
    const Achievement* GetAchievement(const std::string& id) const;
    // In the order they were made.
    const std::vector<std::unique_ptr<AchievementProperty>>& Properties() const { return properties; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "AchievementManager"; }

    bool autoAuthentication = true;

private:
    static const SavedAttributes<AchievementManager>& savedAttributes();
    AchievementProperty* find(const std::string& name) const;
    AchievementProperty& make(const std::string& name, int value);

    PlayerStats& playerStats;
    std::vector<std::unique_ptr<AchievementProperty>> properties;
    std::unordered_map<std::string, AchievementProperty*> byName;
    std::vector<Achievement> achievements;
};

} // namespace qg
