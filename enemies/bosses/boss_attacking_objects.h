#pragma once

#include "units/attack/attacking_object_melee.h"
#include "units/attack/attacking_object_melee_range.h"

namespace qg
{

// The boss templates' attackers. Every boss's melee blow throws the
// struck unit back with strength 18, whatever its push-back setting.
constexpr float BOSS_KNOCK_BACK = 18.0f;

// The general melee attacker whose blow always throws back.
class BossAttackingObject : public AttackingObjectMelee
{
public:
    QG_COMPONENT(BossAttackingObject)
    static constexpr float knockBackPower = BOSS_KNOCK_BACK;
    void attackSuccess() override;
};

// The act I shaman: melee blows that throw back, orbs at range.
class BossShamanAttackingObject : public AttackingObjectMeleeRange
{
public:
    QG_COMPONENT(BossShamanAttackingObject)
    static constexpr float knockBackPower = BOSS_KNOCK_BACK;
    void onAttackSuccess() override;
};

// The act IV mage's melee blows throw back too.
class BossDarkMageAttackingObject : public AttackingObjectMeleeRange
{
public:
    QG_COMPONENT(BossDarkMageAttackingObject)
    static constexpr float knockBackPower = BOSS_KNOCK_BACK;
    void onAttackSuccess() override;
};

// The act III ogre lord: its fight cycle, not the distance, chooses between
// the club, which strikes everything around a point in front of it, and a
// thrown projectile; it does not turn while it strikes.
class BossOgerLordAttackingObject : public AttackingObjectMeleeRange
{
public:
    QG_COMPONENT(BossOgerLordAttackingObject)
    static constexpr float clubDistance = 2.5f;
    static constexpr float splashRange = 2.5f;
    static constexpr float enemyKnockBack = BOSS_KNOCK_BACK;
    static constexpr float CLUB_SHAKE = 0.065f;
    static constexpr float CLUB_SHAKE_DECAY = 0.007f;

    void startAttackAni() override;
    void attackTrigger() override;
    void attackFinished() override;

private:
    void club();
};

// The act II satyr's attacker carries nothing of its own.
class BossSatyrAttackingObject : public Component
{
public:
    QG_COMPONENT(BossSatyrAttackingObject)
};

} // namespace qg
