/*
 * A plain holder for combat values: setters store what they are given without clamping it, and one
 * figure, the damage reduction, is worked out from armor on request.
 */
#pragma once

namespace qg
{

// The hero's combat values gathered from attributes, weapon, shop and base
// values; all 0 when made.
struct StatSummary
{
    float armor = 0.0f;
    float damage = 0.0f;
    float critChance = 0.0f;
    float damageReflectFactor = 0.0f;
    float dodgeChance = 0.0f;
    float goldDropFactor = 0.0f;
    float itemChance = 0.0f;
    float health = 0.0f;
    float orbHealthFactor = 0.0f;
    float shrineDurationFactor = 0.0f;
    float speedFactor = 0.0f;

    // The fields are public as well, so these accessors guard nothing. Code that needs a value
    // within a range has to limit it before setting it or after reading it.
    float Armor() const { return armor; }
    void SetArmor(float v) { armor = v; }
    float Damage() const { return damage; }
    void SetDamage(float v) { damage = v; }
    float CritChance() const { return critChance; }
    void SetCritChance(float v) { critChance = v; }
    float DamageReflectFactor() const { return damageReflectFactor; }
    void SetDamageReflectFactor(float v) { damageReflectFactor = v; }
    float DodgeChance() const { return dodgeChance; }
    void SetDodgeChance(float v) { dodgeChance = v; }
    float GoldDropFactor() const { return goldDropFactor; }
    void SetGoldDropFactor(float v) { goldDropFactor = v; }
    float ItemChance() const { return itemChance; }
    void SetItemChance(float v) { itemChance = v; }
    float Health() const { return health; }
    void SetHealth(float v) { health = v; }
    float OrbHealthFactor() const { return orbHealthFactor; }
    void SetOrbHealthFactor(float v) { orbHealthFactor = v; }
    float ShrineDurationFactor() const { return shrineDurationFactor; }
    void SetShrineDurationFactor(float v) { shrineDurationFactor = v; }
    float SpeedFactor() const { return speedFactor; }
    void SetSpeedFactor(float v) { speedFactor = v; }

    // Computed on each call, so it follows every change of armor. Each further point of armor adds
    // less: 0 gives 0, 100 gives 100 / 200 = 0.5, and 300 gives 300 / 400 = 0.75, rising towards
    // 1.
    float DamageReduction() const { return armor / (armor + 100.0f); }
};

} // namespace qg
