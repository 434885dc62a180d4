/*
 * Works out one attribute's value, its caps and the shares that feed the bonuses. The current
 * value is the base value plus the spent points and is rebuilt whenever one of them is set; the
 * caps follow the owner's prestige on each call. Init has to run before a save is read, because it
 * sets the id and base value that loading relies on.
 */
#include "core/records/character_attribute.h"

#include "core/records/character_stats_manager.h"
#include "core/records/saved_attributes.h"
#include "core/data/props.h"
#include "core/data/xpath_helper.h"
#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

CharacterAttribute::CharacterAttribute(int index, const CharacterStatsManager& owner)
    : index(index), owner(owner)
{
}

void CharacterAttribute::Init(const XpathHelper& node)
{
    UpdateDescription(node);
    const auto& row = Props::CHARACTER_ATTRIBUTES_PROPS.at(size_t(index));
    id = row.id;
    baseValue = row.baseValue;
    maxValue = row.maxValue;
    currentValue = baseValue + spentPoints;
}

void CharacterAttribute::UpdateDescription(const XpathHelper& node)
{
    name = node.GetLang("name");
}

int CharacterAttribute::MaxValue() const
{
    // Prestige 0 gives maxValue itself, prestige 2 three times as much.
    return maxValue * (owner.Prestige() + 1);
}

int CharacterAttribute::MaxSpentPoints() const
{
    // 40 points at prestige 0, 80 at prestige 1, 120 at prestige 2.
    return 40 * owner.Prestige() + 40;
}

void CharacterAttribute::Upgrade()
{
    spentPoints += 1;
    currentValue = baseValue + spentPoints;
    // The equality counts the achievement on the very point that reaches the cap, the 40th at
    // prestige 0. The hook may be unset, hence the test.
    if (spentPoints == MaxSpentPoints() && owner.AddAchievementValue)
        owner.AddAchievementValue("ATTRIBUTE_MAXED", 1);
}

float CharacterAttribute::Progress() const
{
    float bonus = float(owner.WeaponBonus(id));
    // With base 10, value 30, 5 weapon points and a MaxValue of 100 the share is (30 + 5 - 10) /
    // 100 = 0.25.
    return std::max(0.0f, (float(currentValue) + bonus - float(baseValue)) / float(MaxValue()));
}

float CharacterAttribute::ProgressBase() const
{
    return std::clamp(float(currentValue - baseValue) / float(MaxValue()), 0.0f, 1.0f);
}

const SavedAttributes<CharacterAttribute>& CharacterAttribute::savedAttributes()
{
    static const SavedAttributes<CharacterAttribute> table = {
        saved::Identity<CharacterAttribute>(KEY_ID, [](const CharacterAttribute& a) { return a.id; },
                                            [](const CharacterAttribute& a, const std::string&)
                                            { return "Can't match attribute Id " + a.id + ". Wrong order?"; }),
        saved::Value(KEY_spentPoints, &CharacterAttribute::spentPoints),
    };
    return table;
}

void CharacterAttribute::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void CharacterAttribute::ReadFromXml(SaveReader& reader)
{
    // Tested before anything is read, so a wrong element leaves the spent points as they were.
    if (!reader.IsStartElement(GetWritableType()))
        throw SaveReadError("Element 'CharacterAttribute' expected for the attribute '" + id + "'");
    savedAttributes().Read(*this, reader);
    // The save holds only the spent points, so the value derived from them must be rebuilt.
    currentValue = baseValue + spentPoints;
    reader.Skip();
}

void CharacterAttribute::Reset()
{
    currentValue = baseValue + spentPoints;
}

} // namespace qg
