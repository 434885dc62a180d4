#include "core/records/character_attribute.h"

#include "core/records/character_stats_manager.h"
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
    return maxValue * (owner.Prestige() + 1);
}

int CharacterAttribute::MaxSpentPoints() const
{
    return 40 * owner.Prestige() + 40;
}

void CharacterAttribute::Upgrade()
{
    spentPoints += 1;
    currentValue = baseValue + spentPoints;
    if (spentPoints == MaxSpentPoints() && owner.AddAchievementValue)
        owner.AddAchievementValue("ATTRIBUTE_MAXED", 1);
}

float CharacterAttribute::Progress() const
{
    float bonus = float(owner.WeaponBonus(id));
    return std::max(0.0f, (float(currentValue) + bonus - float(baseValue)) / float(MaxValue()));
}

float CharacterAttribute::ProgressBase() const
{
    return std::clamp(float(currentValue - baseValue) / float(MaxValue()), 0.0f, 1.0f);
}

void CharacterAttribute::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    writer.WriteAttribute(KEY_ID, id);
    writer.WriteAttribute(KEY_spentPoints, spentPoints);
    writer.WriteEndElement();
}

void CharacterAttribute::ReadFromXml(SaveReader& reader)
{
    if (!reader.IsStartElement(GetWritableType()))
        throw SaveReadError("Element 'CharacterAttribute' expected for the attribute '" + id + "'");
    if (reader.GetAttribute(KEY_ID).value_or("") != id)
        LogError("Can't match attribute Id " + id + ". Wrong order?");
    spentPoints = reader.RequireInt(KEY_spentPoints);
    currentValue = baseValue + spentPoints;
    reader.Skip();
}

void CharacterAttribute::Reset()
{
    currentValue = baseValue + spentPoints;
}

} // namespace qg
