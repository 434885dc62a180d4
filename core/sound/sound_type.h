#pragma once

#include <optional>
#include <string_view>

namespace qg
{

// The kinds of sound an object makes; sound sets file their clips by them.
enum class SoundType : int
{
    Custom = 0,
    Death = 1,
    Hit = 2,
    Attack = 3,
    FrozenDeath = 4,
    FrozenHit = 5,
    Spell = 6,
    SpellEffect = 7,
    ProjectileHit = 8,
    AttackRange = 9,
    FootStep = 10,
    Hello = 11,
    Pickup = 12,
    ItemDrop = 13,
    Footstep_Concrete = 14,
    Footstep_Grass = 15,
    Footstep_Gravel = 16,
    Footstep_Sand = 17,
    Footstep_Snow = 18,
    Dash = 19,
    SpellUltimate = 20,
    Enabled = 50,
    Rewind = 51,
    Open = 52,
    Close = 53,
    Player_HeavyAttack = 100,
    Player_JumpAttack = 101,
    Player_CircleAttack = 102,
    Player_Uppercut = 103,
    Player_StandardAttack = 104,
    Player_StandardAttackGroundSlam = 105,
    Player_Hit_lo = 110,
    Player_Hit_mid = 111,
    Player_Hit_hi = 112,
    Blood_light = 200,
    Blood_heavy = 201,
    Blood_fatal = 202,
    Notify1 = 301,
    Notify2 = 302,
    Notify3 = 303,
    Notify4 = 304,
    Notify5 = 305,
};

std::string_view SoundTypeName(SoundType type);
// The member of a name, or by its number; none for anything else.
std::optional<SoundType> ParseSoundType(std::string_view text);

} // namespace qg
