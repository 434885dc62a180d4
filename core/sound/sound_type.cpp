#include "core/sound/sound_type.h"

#include <charconv>
#include <iterator>

namespace qg
{

namespace
{
// The view refers to a string literal, so a name handed out from the table stays valid for the
// whole run.
struct TypeName
{
    SoundType type;
    std::string_view name;
};

const TypeName NAMES[] = {
    {SoundType::Custom, "Custom"},
    {SoundType::Death, "Death"},
    {SoundType::Hit, "Hit"},
    {SoundType::Attack, "Attack"},
    {SoundType::FrozenDeath, "FrozenDeath"},
    {SoundType::FrozenHit, "FrozenHit"},
    {SoundType::Spell, "Spell"},
    {SoundType::SpellEffect, "SpellEffect"},
    {SoundType::ProjectileHit, "ProjectileHit"},
    {SoundType::AttackRange, "AttackRange"},
    {SoundType::FootStep, "FootStep"},
    {SoundType::Hello, "Hello"},
    {SoundType::Pickup, "Pickup"},
    {SoundType::ItemDrop, "ItemDrop"},
    {SoundType::Footstep_Concrete, "Footstep_Concrete"},
    {SoundType::Footstep_Grass, "Footstep_Grass"},
    {SoundType::Footstep_Gravel, "Footstep_Gravel"},
    {SoundType::Footstep_Sand, "Footstep_Sand"},
    {SoundType::Footstep_Snow, "Footstep_Snow"},
    {SoundType::Dash, "Dash"},
    {SoundType::SpellUltimate, "SpellUltimate"},
    {SoundType::Enabled, "Enabled"},
    {SoundType::Rewind, "Rewind"},
    {SoundType::Open, "Open"},
    {SoundType::Close, "Close"},
    {SoundType::Player_HeavyAttack, "Player_HeavyAttack"},
    {SoundType::Player_JumpAttack, "Player_JumpAttack"},
    {SoundType::Player_CircleAttack, "Player_CircleAttack"},
    {SoundType::Player_Uppercut, "Player_Uppercut"},
    {SoundType::Player_StandardAttack, "Player_StandardAttack"},
    {SoundType::Player_StandardAttackGroundSlam, "Player_StandardAttackGroundSlam"},
    {SoundType::Player_Hit_lo, "Player_Hit_lo"},
    {SoundType::Player_Hit_mid, "Player_Hit_mid"},
    {SoundType::Player_Hit_hi, "Player_Hit_hi"},
    {SoundType::Blood_light, "Blood_light"},
    {SoundType::Blood_heavy, "Blood_heavy"},
    {SoundType::Blood_fatal, "Blood_fatal"},
    {SoundType::Notify1, "Notify1"},
    {SoundType::Notify2, "Notify2"},
    {SoundType::Notify3, "Notify3"},
    {SoundType::Notify4, "Notify4"},
    {SoundType::Notify5, "Notify5"},
};
} // namespace

// A value that has no row in the table gives an empty view.
std::string_view SoundTypeName(SoundType type)
{
    for (const TypeName& t : NAMES)
        if (t.type == type)
            return t.name;
    return "";
}

// Names must match exactly, including case, and are tried before numbers.
std::optional<SoundType> ParseSoundType(std::string_view text)
{
    for (const TypeName& t : NAMES)
        if (t.name == text)
            return t.type;
    // The number must fill the whole text and belong to a row: "101" gives Player_JumpAttack, "21"
    // gives none because no kind has that value, and "2x" gives none because parsing stops before
    // the x. Empty text fails in from_chars and gives none too.
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size())
        for (const TypeName& t : NAMES)
            if (int(t.type) == value)
                return t.type;
    return std::nullopt;
}

} // namespace qg
