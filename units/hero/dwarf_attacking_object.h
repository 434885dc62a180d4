#pragma once

#include "engine/core/maths.h"
#include "units/hero/player_attacking_object.h"

#include <functional>
#include <vector>

namespace qg
{

class PlayerBloodEffects;

// The dwarf's strikes: per move the targets struck, the damage multiplier,
// the push, the camera shake, the blood and the move's event; each hit is
// resolved, shown and counted for experience, statistics and the hit combo.
class DwarfAttackingObject : public PlayerAttackingObject
{
public:
    static constexpr float combo1Step1Damage = 1.0f;
    static constexpr float combo1Step2Damage = 1.1f;
    static constexpr float combo1Step3Damage = 1.2f;
    static constexpr float comboGroundSmashDamage = 2.0f;
    static constexpr float comboUppercutDamage = 1.5f;
    static constexpr float comboCircleAttackDamage = 1.5f;
    static constexpr float comboJumpAttackDamage = 1.7f;
    static constexpr float combo1Knockback = 10.0f;
    static constexpr float enemyKnockBack = 15.0f;
    static constexpr float roundHitRange = 2.6f;
    static constexpr float dashSplashRange = 1.8f;
    static constexpr float hammerDistance = 1.5f;

    // What the strikes call in the display and the enemies, handed out by the
    // game context; unset ones do nothing.
    struct StrikeHooks
    {
        // The floating life bar of a struck unit.
        std::function<void(Attackable&)> lifebarHitTarget;
        // A summoned enemy gives neither experience nor a kill.
        std::function<bool(const MonoHolder&)> isSummonedEnemy;
    };

    QG_COMPONENT(DwarfAttackingObject)

    void processMeleeAttack() override;
    // The weapon throw has no caller.
    void processThrowAttack() override {}
    // One hit on one target with the move's multiplier.
    void attackTarget(MonoHolder& targetObj, float multiplier);

private:
    enum class Blood
    {
        None,
        Basic,
        Splash
    };
    // The single-target strike of the basic moves and the uppercut.
    void strikeSingle(float multiplier, bool shakeBefore, Blood blood, float push, bool uppercut);
    // Every attackable in the radius around the centre; the number struck.
    int strikeArea(const std::vector<Attackable*>& found, float multiplier, Blood blood, float push);
    void searchNewTarget();
    void bleed(Attackable& target, Blood blood);
    void shake(int intensity);
    // The centre of the ground smash and the jump attack, ahead of the hero.
    Vec3 hammerCentre() const;
    PlayerBloodEffects* bloodEffects() const;
};

} // namespace qg
