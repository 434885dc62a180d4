#pragma once

#include "core/writable.h"

#include <map>
#include <string>

namespace qg
{

class SaveGame;
class PlayerStats;

// Named counters fed by the whole game. This holds the counters and the
// reports the game core makes; the achievement table comes with the
// progression screens.
class AchievementManager : public Writable
{
public:
    AchievementManager(SaveGame& saveGame, PlayerStats& playerStats);

    // Nothing while review mode is active; else adds to the counter,
    // creating it on first use.
    void AddValue(const std::string& propertyName, int value);
    void SetValue(const std::string& propertyName, int value);
    int GetValue(const std::string& propertyName) const;

    void Combo_Interrupted() { SetValue("comboCount", 0); }
    void Destroyed_Destructable(const std::string& name);
    void Gold_Collected(int amount, int total);
    void Level_Completed(int seconds);
    void Level_Start() { SetValue("comboCount", 0); }
    void Player_Died() { AddValue("playerDeaths", 1); }
    void Streak_Won(int streak) { SetValue("streak", streak); }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    void Reset() override { counters.clear(); }
    std::string GetWritableType() const override { return "AchievementManager"; }

    bool autoSignIn = true;
    int syncInterval = 30;

private:
    PlayerStats& playerStats;
    std::map<std::string, int> counters;
};

} // namespace qg
