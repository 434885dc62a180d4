#pragma once

#include "core/records/character_attribute.h"
#include "core/records/character_level.h"
#include "core/data/props.h"
#include "core/records/stat_summary.h"
#include "core/records/writable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qg
{

class PlayerStats;
class SaveGame;
class XpathHelper;

// The hero's experience and four attributes, and the bonuses derived from
// them.
class CharacterStatsManager : public Writable
{
public:
    static constexpr const char* KEY_EXPERIENCE = "experience";

    CharacterStatsManager(SaveGame& saveGame, XpathHelper& xpath, PlayerStats& playerStats);

    // Hooks to the weapons and the achievements, set by the owner of the
    // game-wide records: the equipped weapon's attribute points, and the
    // achievement counters.
    std::function<std::vector<Props::WeaponAttrProps>()> CurrentWeaponAttributes;
    std::function<void(const std::string& counter, int value)> AddAchievementValue;

    // Re-reads the attribute names in the current language.
    void UpdateDescriptions();

    CharacterLevel& Level() { return level; }
    const CharacterLevel& Level() const { return level; }
    const std::vector<std::unique_ptr<CharacterAttribute>>& Attributes() const { return attributes; }
    CharacterAttribute* GetAttribute(const std::string& id) const;

    StatSummary CreateStatsSummary() const;
    float Armor() const { return 0.0f; }
    float Damage() const;
    float CritChance() const;
    float Health() const;
    float SpeedFactor() const;
    float GoldDropFactor() const;
    float ItemChance() const;

    int Prestige() const;
    // The equipped weapon's points for an attribute: its last entry of that id.
    int WeaponBonus(const std::string& id) const;

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    std::string GetWritableType() const override { return "CharacterStatsManager"; }

private:
    static const SavedAttributes<CharacterStatsManager>& savedAttributes();

    void init();
    // The game data's "attribute" elements, one per Props row.
    std::vector<XpathHelper> attributeNodes();
    float progressOf(const std::string& id) const;

    XpathHelper& xpath;
    PlayerStats& playerStats;
    CharacterLevel level;
    std::vector<std::unique_ptr<CharacterAttribute>> attributes;
};

} // namespace qg
