#pragma once

namespace qg
{

class Attackable;
class Component;

// One hit request; made per hit and not kept.
struct DamageEntity
{
    DamageEntity() = default;
    DamageEntity(float damage, float lifeStealInPerc, float critChanceInPerc, float critDamageInPerc)
        : damage(damage), lifeStealInPerc(lifeStealInPerc), critChanceInPerc(critChanceInPerc),
          critDamageInPerc(critDamageInPerc)
    {
    }

    float damage = 0.0f;
    // Fraction of the dealt damage the attacker heals.
    float lifeStealInPerc = 0.0f;
    // Chance in [0, 1].
    float critChanceInPerc = 0.0f;
    // Damage factor of a critical hit (2 doubles it).
    float critDamageInPerc = 0.0f;
};

// The outcome of one hit, handed to the target's hit reaction and the display.
struct DamageReport
{
    float totalDamage = 0.0f;
    float lifeSteal = 0.0f;
    float damageReflected = 0.0f;
    bool wasCrit = false;
    bool wasDodged = false;
    bool targetDied = false;
};

// Resolves one hit against one target in a fixed order: dodge, critical hit,
// reduction, damage, life steal, reflection.
class DamageCalculator
{
public:
    // source: the attacking part; null means no life steal and no reflection.
    // Life steal heals, and reflection damages, the source's own life part.
    static DamageReport calculateDamage(Component* source, Attackable& target, const DamageEntity& damage);
};

} // namespace qg
