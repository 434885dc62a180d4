#pragma once

#include "core/records/writable.h"

#include <string>

namespace qg
{

class CharacterStatsManager;
class XpathHelper;

// One of the hero's four attributes: its base value, the points the player
// spent on it and the cap that grows with prestige.
class CharacterAttribute : public Writable
{
public:
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_spentPoints = "spentPoints";

    CharacterAttribute(int index, const CharacterStatsManager& owner);

    // From the attribute's element of the game data and its row of
    // Props::CHARACTER_ATTRIBUTES_PROPS.
    void Init(const XpathHelper& node);
    void UpdateDescription(const XpathHelper& node);
    void Upgrade();

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    std::string Icon() const { return "attributeicon_" + id; }
    int Value() const { return currentValue; }
    int StartValue() const { return baseValue; }
    int MaxValue() const;
    int SpentPoints() const { return spentPoints; }
    int MaxSpentPoints() const;
    // The share that feeds the bonuses, with the equipped weapon's points; no
    // upper bound.
    float Progress() const;
    // The spent share without the weapon, 0 to 1.
    float ProgressBase() const;
    int Index() const { return index; }

    void WriteToXml(SaveWriter& writer) override;
    void ReadFromXml(SaveReader& reader) override;
    void Reset() override;
    std::string GetWritableType() const override { return "CharacterAttribute"; }

private:
    static const SavedAttributes<CharacterAttribute>& savedAttributes();

    int index;
    const CharacterStatsManager& owner;
    std::string id;
    std::string name;
    int baseValue = 0;
    int spentPoints = 0;
    int maxValue = 100;
    int currentValue = 0;
};

} // namespace qg
