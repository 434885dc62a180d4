#include "units/hero/player_animated_object.h"

#include "engine/anim/clip_player.h"

namespace qg
{

void PlayerAnimatedObject::StartUnit()
{
    AnimatedObject::StartUnit();
    // The clip list is not changed after the index is built, so the states stay put.
    stand = GetAni("stand");
    attack1 = GetAni("attack1");
    combo_1A = GetAni("combo_1A");
    combo_2A = GetAni("comboGroundSmash");
    combo_2B = GetAni("combo_2B");
    combo_2C = GetAni("combo_2C");
    combo_3B = GetAni("combo_3B");
    combo_3C = GetAni("combo_3C");
    dash = GetAni("dash");
    dashCombo1 = GetAni("dashcombo1");
    wrathrush = GetAni("rageMode");
}

void PlayerAnimatedObject::SetAttackAnimationSpeed(float value)
{
    AnimatedObject::SetAttackAnimationSpeed(value);
    for (ClipState* clip : {attack1, combo_1A, combo_2A, combo_2B})
        if (clip)
            clip->SetSpeed(value);
}

} // namespace qg
