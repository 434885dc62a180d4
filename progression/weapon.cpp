/*
 * Tracks one weapon's level, unlocking and availability, and takes damage and prices from its
 * table row. Init comes first, since the type it reads is the id in saves and the name in log
 * messages. The owner supplies the character level, holds the index of the equipped weapon and
 * gives access to the achievements.
 */
#include "progression/weapon.h"

#include "core/data/xpath_helper.h"
#include "engine/core/log.h"
#include "progression/achievement_manager.h"
#include "progression/weapon_manager.h"

#include <algorithm>

namespace qg
{

Weapon::Weapon(int index, WeaponManager& owner) : index(index), owner(owner) {}

void Weapon::Init(const XpathHelper& node)
{
    type = node.GetAttribute("type");
    UpdateDescription(node);
    // The hammer starts out unlocked; loading a save overwrites the flag.
    if (type == "hammer")
        unlocked = true;
}

void Weapon::UpdateDescription(const XpathHelper& node)
{
    name = node.GetLang("name");
    description = node.GetLang("feature");
}

void Weapon::MakeAvailable()
{
    // IsAvailable can be true through the character level alone, so the flag records that the news
    // was given and newItem is set once.
    if (IsAvailable() && !available)
    {
        newItem = true;
        available = true;
    }
}

void Weapon::Upgrade()
{
    if (level >= MaxLevel())
    {
        LogWarning("Weapon " + type + " is at its last level already");
        return;
    }
    level += 1;
    // Counted on the step to the last level only; a further call returns at the check above.
    if (level == MaxLevel())
        if (AchievementManager* achievements = owner.Achievements())
            achievements->AddValue(AchievementProperty::WEAPON_MAXED, 1);
}

void Weapon::Equip()
{
    owner.currentWeaponIndex = index;
    if (AchievementManager* achievements = owner.Achievements())
        achievements->Equipped_Weapon(type);
}

int Weapon::Damage() const
{
    // Both ends are included, so a highest level of 3 needs four damage entries, 0 to 3.
    return Row().damage[size_t(std::clamp(level, 0, MaxLevel()))];
}

int Weapon::UpgradeDamage() const
{
    // At the last level this equals Damage().
    return Row().damage[size_t(std::clamp(level + 1, 0, MaxLevel()))];
}

int Weapon::UpgradePrice() const
{
    const std::vector<int>& prices = Row().upgradeprice;
    return level >= 0 && size_t(level) < prices.size() ? prices[size_t(level)] : 0;
}

bool Weapon::IsAvailable() const
{
    return available || owner.CharacterLevel() >= RequiredLevel();
}

std::string Weapon::Description() const
{
    if (IsAvailable())
        return description;
    return XpathHelper::ReplaceText(Props::LABEL_UnlocksAtLevel(owner.XPath()),
                                    {std::to_string(RequiredLevel())});
}

void Weapon::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    writer.WriteAttribute(KEY_ID, type);
    writer.WriteAttribute(KEY_LEVEL, level);
    writer.WriteAttribute(KEY_UNLOCKED, unlocked);
    writer.WriteAttribute(KEY_AVAILABLE, available);
    writer.WriteAttribute(KEY_NEWITEM, newItem);
    writer.WriteEndElement();
}

void Weapon::ReadFromXml(SaveReader& reader)
{
    // A wrong id is only logged; the entry is still read into this weapon.
    if (reader.GetAttribute(KEY_ID).value_or("") != type)
        LogError("Can't match weapon Id " + type + ". Wrong order?");
    // All four values are read before a field changes, so a read that throws leaves the weapon's
    // state as it was.
    const int readLevel = reader.RequireInt(KEY_LEVEL);
    const bool readUnlocked = reader.RequireBool(KEY_UNLOCKED);
    const bool readAvailable = reader.RequireBool(KEY_AVAILABLE);
    const bool readNew = reader.RequireBool(KEY_NEWITEM);
    // With a highest level of 5, a saved 9 becomes 5 and is logged.
    level = std::clamp(readLevel, 0, MaxLevel());
    if (level != readLevel)
        LogWarning("Weapon " + type + ": level " + std::to_string(readLevel) + " is outside 0 to " +
                   std::to_string(MaxLevel()));
    unlocked = readUnlocked;
    available = readAvailable;
    newItem = readNew;
    reader.Skip();
}

} // namespace qg
