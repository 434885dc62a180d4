#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qg
{

// The kinds of buffs; the hundreds group plain stats, fire, ice and vampire.
enum class BuffType : int
{
    Speed = 10,
    AttackSpeed = 20,
    CurHealth = 30,
    Damage = 40,
    DamageReduction = 50,
    FireWeapon = 110,
    FireDot = 120,
    FireWall = 130,
    IceWeapon1 = 210,
    IceWeapon2 = 220,
    Frost = 230,
    VampireWeapon = 310,
    VampireWeapon2 = 311,
    Vampire = 320,
    VampireDeath = 330
};

// The member name of a kind ("Frost"); the number for a value outside the enum.
std::string BuffTypeName(BuffType type);
// A kind by member name or number; none for anything else.
std::optional<BuffType> ParseBuffType(std::string_view text);

// A buff definition carried by a unit, area, pick-up or projectile template:
// which trigger applies it and what the running buff does.
struct SourceBuff
{
    enum class BuffTriggerType : int
    {
        TriggerOnMeleeAttack = 0,
        TriggerOnRangeAttack = 1,
        TriggerOnHit = 2,
        TriggerOnRange = 3,
        TriggerOnCollide = 4,
        TriggerOnUse = 5,
        TriggerNever = 6
    };
    static std::optional<BuffTriggerType> ParseTrigger(std::string_view text);

    BuffTriggerType triggerType = BuffTriggerType::TriggerNever;
    BuffType type = BuffType::Speed;
    bool isTransportBuff = false;
    // Game seconds; infinity makes the buff permanent.
    float maxLifeTime = 0.0f;
    // Seconds between ticks; 0 applies the whole value at the start.
    float tickInterval = 0.0f;
    float areaRange = 0.0f;
    unsigned layerMask = 0x7FFFFFFFu;
    // Total amount over the lifetime; the sign tells a buff from a debuff.
    float value = 0.0f;
    bool resetStatsOnEnd = true;
    // Template path of the visual shown on the target; empty for none.
    std::string buffProjection;
    // The status icon: atlas and sprite names; an empty sprite for none.
    std::string iconAtlas;
    std::string iconName;
    // The definition handed on while the buff runs: the carrier's definition
    // at transportBuffIndex.
    std::shared_ptr<SourceBuff> transportBuff;
    int transportBuffIndex = -1;
    bool isContinuous = false;
    bool useHitEffect = false;

    static constexpr float PERMANENT = std::numeric_limits<float>::infinity();

    bool AppliesToLayer(int layer) const { return layer >= 0 && layer < 32 && (layerMask >> layer & 1u); }
    std::string Name() const { return BuffTypeName(type) + "Buff"; }
};

} // namespace qg
