/*
 * Converts buff kinds and triggers between their enum values and the text used for them. Both
 * parsers try the exact, case-sensitive name first and then a number, and give no value when
 * neither fits.
 */
#include "units/buffs/source_buff.h"

#include "engine/assets/property_values.h"

#include <array>
#include <utility>

namespace qg
{

namespace
{

// The array size must equal the number of rows, as a spare row would hold a null name for
// ParseBuffType to compare with.
constexpr std::array<std::pair<BuffType, const char*>, 15> TYPE_NAMES{{
    {BuffType::Speed, "Speed"},
    {BuffType::AttackSpeed, "AttackSpeed"},
    {BuffType::CurHealth, "CurHealth"},
    {BuffType::Damage, "Damage"},
    {BuffType::DamageReduction, "DamageReduction"},
    {BuffType::FireWeapon, "FireWeapon"},
    {BuffType::FireDot, "FireDot"},
    {BuffType::FireWall, "FireWall"},
    {BuffType::IceWeapon1, "IceWeapon1"},
    {BuffType::IceWeapon2, "IceWeapon2"},
    {BuffType::Frost, "Frost"},
    {BuffType::VampireWeapon, "VampireWeapon"},
    {BuffType::VampireWeapon2, "VampireWeapon2"},
    {BuffType::Vampire, "Vampire"},
    {BuffType::VampireDeath, "VampireDeath"},
}};

// The index is cast straight to the trigger, so the order must follow the enum's values from 0.
constexpr std::array<const char*, 7> TRIGGER_NAMES{
    "TriggerOnMeleeAttack", "TriggerOnRangeAttack", "TriggerOnHit", "TriggerOnRange",
    "TriggerOnCollide",     "TriggerOnUse",         "TriggerNever"};

} // namespace

std::string BuffTypeName(BuffType type)
{
    for (const auto& [member, name] : TYPE_NAMES)
        if (member == type)
            return name;
    return std::to_string(int(type));
}

std::optional<BuffType> ParseBuffType(std::string_view text)
{
    for (const auto& [member, name] : TYPE_NAMES)
        if (text == name)
            return member;
    // A number counts only if it belongs to a listed kind: "230" gives Frost, while "231" gives
    // nothing.
    int number = 0;
    if (ParseInto(text, number))
        for (const auto& entry : TYPE_NAMES)
            if (int(entry.first) == number)
                return entry.first;
    return std::nullopt;
}

std::optional<SourceBuff::BuffTriggerType> SourceBuff::ParseTrigger(std::string_view text)
{
    for (size_t i = 0; i < TRIGGER_NAMES.size(); ++i)
        if (text == TRIGGER_NAMES[i])
            return BuffTriggerType(i);
    int number = -1;
    if (ParseInto(text, number) && number >= 0 && number < int(TRIGGER_NAMES.size()))
        return BuffTriggerType(number);
    return std::nullopt;
}

} // namespace qg
