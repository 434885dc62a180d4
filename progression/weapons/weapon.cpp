/*
 * Tracks one weapon's level, unlocking and availability, with damage and prices looked up by level
 * in its table row. The owner provides the character level, the equipped index and the
 * achievements, which may be absent. One attribute table serves both saving and loading, and it
 * identifies the weapon by the type that Init reads, so Init must run before either.
 */
#include "progression/weapons/weapon.h"

#include "core/data/xpath_helper.h"
#include "core/records/saved_attributes.h"
#include "engine/core/log.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/weapons/weapon_manager.h"

#include <algorithm>

namespace qg
{

Weapon::Weapon(int index, WeaponManager& owner) : index(index), owner(owner) {}

void Weapon::Init(const XpathHelper& node)
{
    type = node.GetAttribute("type");
    UpdateDescription(node);
    // Just the hammer is unlocked from the start; a loaded save replaces this value.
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
    // The second test makes this happen once: later calls find the flag set and do not mark the
    // weapon as new again.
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
    // With a highest level of 5, the step from 4 to 5 is counted, and later calls stop at the
    // check above.
    if (level == MaxLevel())
        if (AchievementManager* achievements = owner.Achievements())
            achievements->AddValue(AchievementProperty::WEAPON_MAXED, 1);
}

void Weapon::Equip()
{
    // Set directly on the owner; whether the weapon is unlocked or available is not checked here.
    owner.currentWeaponIndex = index;
    if (AchievementManager* achievements = owner.Achievements())
        achievements->Equipped_Weapon(type);
}

int Weapon::Damage() const
{
    return Row().damage[size_t(std::clamp(level, 0, MaxLevel()))];
}

int Weapon::UpgradeDamage() const
{
    // The clamp repeats the last entry at the highest level, so the gain over Damage() is then 0.
    return Row().damage[size_t(std::clamp(level + 1, 0, MaxLevel()))];
}

int Weapon::UpgradePrice() const
{
    const std::vector<int>& prices = Row().upgradeprice;
    // The price is that of leaving the current level: with {50, 80}, level 1 costs 80 and level 2
    // gives 0.
    return level >= 0 && size_t(level) < prices.size() ? prices[size_t(level)] : 0;
}

bool Weapon::IsAvailable() const
{
    // Once the flag is set, the character level no longer matters.
    return available || owner.CharacterLevel() >= RequiredLevel();
}

std::string Weapon::Description() const
{
    if (IsAvailable())
        return description;
    return XpathHelper::ReplaceText(Props::LABEL_UnlocksAtLevel(owner.XPath()),
                                    {std::to_string(RequiredLevel())});
}

const SavedAttributes<Weapon>& Weapon::savedAttributes()
{
    // Created once for all weapons, so the highest level is asked of the weapon at hand.
    static const SavedAttributes<Weapon> table = {
        saved::Identity<Weapon>(
            KEY_ID, [](const Weapon& w) { return w.type; },
            [](const Weapon& w, const std::string&)
            { return "Can't match weapon Id " + w.type + ". Wrong order?"; }),
        saved::Clamped<Weapon>(
            KEY_LEVEL, &Weapon::level, [](const Weapon& w) { return w.MaxLevel(); },
            [](const Weapon& w, int read)
            {
                return "Weapon " + w.type + ": level " + std::to_string(read) + " is outside 0 to " +
                       std::to_string(w.MaxLevel());
            }),
        saved::Value(KEY_UNLOCKED, &Weapon::unlocked),
        saved::Value(KEY_AVAILABLE, &Weapon::available),
        saved::Value(KEY_NEWITEM, &Weapon::newItem),
    };
    return table;
}

void Weapon::WriteToXml(SaveWriter& writer)
{
    writer.WriteStartElement(GetWritableType());
    savedAttributes().Write(*this, writer);
    writer.WriteEndElement();
}

void Weapon::ReadFromXml(SaveReader& reader)
{
    // The attributes are read before Skip leaves the element that carries them.
    savedAttributes().ReadWhole(*this, reader);
    reader.Skip();
}

} // namespace qg
