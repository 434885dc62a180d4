/*
 * Keeps the hero's clip states at hand, so that strikes and dashes reach them through accessors
 * without a lookup by name.
 */
#pragma once

#include "units/movement/animated_object.h"

namespace qg
{

// The hero's animation part with its combo clips.
class PlayerAnimatedObject : public AnimatedObject
{
public:
    QG_COMPONENT(PlayerAnimatedObject)

    void StartUnit() override;
    // Reads the value kept in the base class; the setter passes through the base first and then
    // sets the speed of four hero clips.
    float AttackAnimationSpeed() const override { return attackAnimationSpeed; }
    // Also the clips of the basic strikes and the ground smash.
    void SetAttackAnimationSpeed(float value) override;

    ClipState* Stand() const { return stand; }
    ClipState* Attack1() const { return attack1; }
    ClipState* Combo_1A() const { return combo_1A; }
    // This is the clip named "comboGroundSmash", unlike its neighbours, whose clip names match
    // their members.
    ClipState* Combo_2A() const { return combo_2A; }
    ClipState* Combo_2B() const { return combo_2B; }
    ClipState* Combo_2C() const { return combo_2C; }
    ClipState* Combo_3B() const { return combo_3B; }
    ClipState* Combo_3C() const { return combo_3C; }
    ClipState* Dash() const { return dash; }
    ClipState* DashCombo1() const { return dashCombo1; }
    ClipState* Wrathrush() const { return wrathrush; }

private:
    // Null until StartUnit has looked the clips up, so callers must test. The pointers are not
    // owned, and they stay valid only while the clip list is unchanged.
    ClipState* stand = nullptr;
    ClipState* attack1 = nullptr;
    ClipState* combo_1A = nullptr;
    ClipState* combo_2A = nullptr;
    ClipState* combo_2B = nullptr;
    ClipState* combo_2C = nullptr;
    ClipState* combo_3B = nullptr;
    ClipState* combo_3C = nullptr;
    ClipState* dash = nullptr;
    ClipState* dashCombo1 = nullptr;
    ClipState* wrathrush = nullptr;
};

} // namespace qg
