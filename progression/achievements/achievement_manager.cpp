/*
 * Owns the counters and the achievements that watch them, and turns game events into counter
 * changes. Events go through AddValue and SetValue, which ignore them while cheatModeActive is
 * set, while loading writes to the counters directly. Conditions point straight at counters, so a
 * counter is changed in place and never replaced once made. Saving writes attributes, then
 * counters, then achievements, and reading relies on that same order.
 */
#include "progression/achievements/achievement_manager.h"

#include "core/records/player_stats.h"
#include "core/records/save_game.h"
#include "core/records/saved_attributes.h"
#include "engine/core/time.h"
#include "progression/achievements/achievement_config.h"
#include "progression/save_list.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace qg
{

AchievementManager::AchievementManager(SaveGame& saveGame, PlayerStats& playerStats)
    : playerStats(playerStats)
{
    // Fills the table before registering, so the counters and achievements exist by the time the
    // save game can use this object.
    AchievementConfig::InitializeAchievements(*this);
    saveGame.AddToSaves(*this);
}

AchievementProperty* AchievementManager::find(const std::string& name) const
{
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

AchievementProperty& AchievementManager::make(const std::string& name, int value)
{
    // Each counter is a separate heap object, so its address holds when the vector grows; byName
    // and the conditions depend on that. Callers check find first, since a second counter of the
    // same name would take over the map entry while conditions still watched the old one.
    properties.push_back(std::make_unique<AchievementProperty>(name, value, float(Time::RealTime())));
    byName[name] = properties.back().get();
    return *properties.back();
}

AchievementProperty& AchievementManager::Property(const std::string& name)
{
    AchievementProperty* found = find(name);
    // Creates a missing counter even while cheatModeActive is set, but only with the value 0.
    return found ? *found : make(name, 0);
}

int AchievementManager::GetValue(const std::string& propertyName) const
{
    const AchievementProperty* found = find(propertyName);
    return found ? found->value : 0;
}

void AchievementManager::AddValue(const std::string& propertyName, int value)
{
    if (playerStats.cheatModeActive)
        return;
    if (AchievementProperty* found = find(propertyName))
    {
        // Saturating, so that a long-lived counter cannot wrap.
        long long sum = (long long)found->value + value;
        // The sum is formed in long long and then limited: 2147483000 + 1000 gives 2147484000,
        // which is stored as 2147483647.
        found->value = int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    }
    else
        make(propertyName, value);
}

void AchievementManager::SetValue(const std::string& propertyName, int value)
{
    if (playerStats.cheatModeActive)
        return;
    if (AchievementProperty* found = find(propertyName))
        found->value = value;
    else
        make(propertyName, value);
}

void AchievementManager::Level_Completed(int seconds)
{
    AddValue(AchievementProperty::CHESTS_RAIDED, 1);
    SetValue(AchievementProperty::LEVEL_COMPLETED_TIME, seconds);
}

void AchievementManager::Gold_Collected(int amount, int total)
{
    AddValue(AchievementProperty::GOLD_EARNED, amount);
    // Keeps the highest total seen, not the current one: after 300, a total of 250 changes nothing
    // and 400 raises it to 400. Spending gold thus cannot undo an achievement.
    if (Property(AchievementProperty::GOLD_POSSESSED).value < total)
        SetValue(AchievementProperty::GOLD_POSSESSED, total);
}

void AchievementManager::Destroyed_Destructable(const std::string& name)
{
    AddValue(AchievementProperty::DESTRUCTABLES_DESTROYED, 1);
    std::string lower = name;
    // The unsigned char parameter matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    static constexpr std::pair<const char*, const char*> KINDS[] = {
        {"barrel", AchievementProperty::DESTROYED_BARRELS},
        {"rock", AchievementProperty::DESRTOYED_STONES},
        {"vase", AchievementProperty::DESTROYED_VASES},
        {"trunk", AchievementProperty::DESTROYED_WOOD},
    };
    // The first matching word wins, so table order decides: "RockVase" counts as a stone and not
    // as a vase. A name with no match still raised the general counter above.
    for (const auto& [word, counter] : KINDS)
        if (lower.find(word) != std::string::npos)
        {
            AddValue(counter, 1);
            return;
        }
}

void AchievementManager::Equipped_Weapon(const std::string& id)
{
    // The match is exact and case-sensitive, and each call adds one more; the achievement needs
    // just 1.
    if (id == "goldencepter")
        AddValue(AchievementProperty::CEPTER_EQUIPED, 1);
}

void AchievementManager::IsTrueDwarf()
{
    // TRUE_DWARF is left out because its own counter is set only below; including it would keep
    // the loop from ever passing. The others must all hold at the moment of the call.
    for (const Achievement& achievement : achievements)
        if (achievement.id != "TRUE_DWARF" && !achievement.Achieved())
            return;
    SetValue(AchievementProperty::TRUE_DWARF, 1);
}

const Achievement* AchievementManager::GetAchievement(const std::string& id) const
{
    // Gives a pointer to the manager's own entry, or null for an unknown id.
    for (const Achievement& achievement : achievements)
        if (achievement.id == id)
            return &achievement;
    return nullptr;
}

const SavedAttributes<AchievementManager>& AchievementManager::savedAttributes()
{
    static const SavedAttributes<AchievementManager> table = {
        saved::Value(KEY_AUTOATHENTICATE, &AchievementManager::autoAuthentication),
    };
    return table;
}

void AchievementManager::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    for (const auto& property : properties)
        property->WriteToXml(writer);
    for (Achievement& achievement : achievements)
        achievement.WriteToXml(writer);
    writer.WriteEndElement();
}

void AchievementManager::ReadFromXml(SaveReader& reader)
{
    // Attributes belong to the start element, so they are read before EnterElement moves past it.
    savedAttributes().Read(*this, reader);
    const bool hasContent = EnterElement(reader, GetWritableType());
    while (hasContent && reader.IsStartElement("AchievementProperty"))
    {
        AchievementProperty read("", 0, 0.0f);
        read.ReadFromXml(reader);
        // A known counter gets its value in place, which keeps the conditions' pointers valid.
        // Unknown names are added, and counters absent from the save keep their present value.
        if (AchievementProperty* found = find(read.name))
            found->value = read.value;
        else
            make(read.name, read.value);
    }
    // Runs even when the element has no content or too few entries; an achievement that finds no
    // entry resets its flags itself.
    for (Achievement& achievement : achievements)
        achievement.ReadFromXml(reader);
    // Unreadable or surplus entries cost nothing more than their flags.
    while (hasContent && reader.IsStartElement("Achievement"))
        reader.Skip();
    if (hasContent)
        reader.ReadEndElement();
}

} // namespace qg
