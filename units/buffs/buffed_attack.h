#pragma once

namespace qg
{

// What the buffs change of a unit's attacking part, which implements it.
class BuffedAttack
{
public:
    virtual float AttackSpeedMultiplier() const = 0;
    virtual void SetAttackSpeedMultiplier(float value) = 0;
    virtual void AddAttackDamageMultiplier(float amount) = 0;

protected:
    ~BuffedAttack() = default;
};

} // namespace qg
