/*
 * Keeps named integer counters in a map and turns game events into changes to them. Event methods
 * go through AddValue and SetValue, which drop the change while cheatModeActive is set; loading a
 * save does not pass that check. The constructor registers the object with the save game, so the
 * counters are stored with it.
 */
#include "progression/achievement_manager.h"

#include "core/player_stats.h"
#include "core/save_game.h"

#include <algorithm>
#include <cctype>

namespace qg
{

AchievementManager::AchievementManager(SaveGame& saveGame, PlayerStats& playerStats) : playerStats(playerStats)
{
    saveGame.AddToSaves(*this);
}

void AchievementManager::AddValue(const std::string& propertyName, int value)
{
    if (playerStats.cheatModeActive)
        return;
    // A missing counter starts at 0 through operator[], so its first add leaves it equal to value.
    counters[propertyName] += value;
}

void AchievementManager::SetValue(const std::string& propertyName, int value)
{
    if (playerStats.cheatModeActive)
        return;
    counters[propertyName] = value;
}

int AchievementManager::GetValue(const std::string& propertyName) const
{
    // Looks up with find so that asking for an unknown name gives 0 without creating a counter.
    auto it = counters.find(propertyName);
    return it == counters.end() ? 0 : it->second;
}

void AchievementManager::Destroyed_Destructable(const std::string& name)
{
    AddValue("DestroyedDestructables", 1);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Every matching word counts, so "RockVase" raises both Destroyed_rock and Destroyed_vase, but
    // DestroyedDestructables just once.
    for (const char* kind : {"barrel", "rock", "vase", "trunk"})
        if (lower.find(kind) != std::string::npos)
            AddValue(std::string("Destroyed_") + kind, 1);
}

void AchievementManager::Gold_Collected(int amount, int total)
{
    AddValue("GoldEarned", amount);
    SetValue("GOLD_POSSESSED", total);
}

void AchievementManager::Level_Completed(int seconds)
{
    AddValue("chestsRaided", 1);
    SetValue("levelCompletedTime", seconds);
}

void AchievementManager::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    for (const auto& [name, value] : counters)
    {
        writer.WriteStartElement("Counter");
        writer.WriteAttribute("name", name);
        writer.WriteAttribute("value", value);
        writer.WriteEndElement();
    }
    writer.WriteEndElement();
}

void AchievementManager::ReadFromXml(SaveReader& reader)
{
    // Read into a local map first, so that an exception halfway leaves the present counters as
    // they were. On success the whole map is replaced, and counters absent from the save are gone.
    std::map<std::string, int> read;
    reader.ReadStartElement(GetWritableType());
    while (reader.IsStartElement("Counter"))
    {
        read[reader.RequireString("name")] = reader.RequireInt("value");
        reader.Skip();
    }
    if (reader.IsEndElement())
        reader.ReadEndElement();
    counters = std::move(read);
}

} // namespace qg
