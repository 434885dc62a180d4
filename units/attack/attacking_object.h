#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "units/buffs/buffed_attack.h"
#include "units/parts/mono_holder.h"
#include "units/parts/sight_line.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qg
{

class Attackable;
class ComponentRegistry;
class GameObject;
class MonoHolder;
struct DamageEntity;
struct DamageReport;

// The attack part of every unit that attacks: damage values, the target, the
// cooldown and the timing of one attack, and the strike at the attack event
// of the unit's clip. The unit's behaviour decides when to attack.
class AttackingObject : public Component, public HeldPart, public BuffedAttack
{
public:
    void TakeSlot(MonoHolder& table) override;
    // What attackers reach in parts built elsewhere, handed out by the game
    // context; an unset hook does nothing.
    struct Hooks
    {
        // The display's texts of one hit report; a hit without attacker has no source.
        std::function<void(AttackingObject* source, Attackable& target, const DamageReport&)>
            showDamageReportTexts;
    };

    // The four attacker kinds with their template values.
    static void RegisterComponents(ComponentRegistry& registry);

    // Caches the part table and the line-of-sight mask, and takes the
    // strikes of the unit's animation handler.
    virtual void StartUnit();
    // Turns to the target while attacking and ends the attack at its clip end.
    virtual void UpdateUnit();
    virtual void EnterAttackState();
    virtual void LeaveAttackState() {}
    virtual void startAttackAni();
    virtual bool TargetInView() const;
    // The line TargetInView casts, from body middle to body middle; none
    // without a live target or while switched off.
    std::optional<SightLine> SightLineToTarget() const;
    virtual void attackTrigger() = 0;
    virtual void attackFinished() {}
    virtual void cancelAttack();
    virtual void PlayAttackAnimationSound() { PlayAttackSound(); }

    void InitNewTarget(Attackable* newTarget);
    void ClearTarget() { target = nullptr; }
    // A running attack that has not struck yet loses its cooldown and clip end.
    void stopAttack();
    void SetCooldown(float scale);
    bool HasTarget() const;
    // The attack event of the unit's clip; acts only in the Attack action.
    void attackAnimationHandler();

    MonoHolder* Target() const { return target.Get(); }
    bool CanAttack() const;
    bool IsAttacking() const;
    bool IsAttackOnCooldown() const;
    float TotalAttackDamage() const { return attackDamage * attackDamageMultiplier; }
    int NumOfSuccessfulAttacks() const { return numOfSuccessfullAttacks; }
    float AttackSpeedMultiplier() const override { return attackSpeedMultiplier; }
    // Also the animation part's attack clip speed.
    void SetAttackSpeedMultiplier(float value) override;
    void AddAttackDamageMultiplier(float amount) override { attackDamageMultiplier += amount; }
    bool AttackTriggered() const { return attackTriggered; }
    float CurAttackCooldown() const { return curAttackCooldown; }
    float AttackAnimationTime() const { return attackAnimationTime; }
    MonoHolder* Parts() const { return monoHolder; }

    void checkBuffsByMeleeAttack(MonoHolder& targetObj);
    void checkBuffsByRangeAttack(MonoHolder& targetObj);
    // The target's moving part is pushed away from this unit.
    void pushBack(Attackable& targetLife, float knockBack);
    void PlayAttackSound();
    void PlayRangeAttackSound();

    float attackDamage = 50.0f;
    float attackDamageMultiplier = 1.0f;
    float critChance = 0.0f;
    float critDamage = 2.0f;
    float lifeSteal = 0.0f;
    float attackCooldown = 1.5f;
    float minRange = 0.6f;
    float maxRange = 0.85f;
    bool canCancelAttack = true;
    std::vector<SoundEffectClip> attackSounds;
    uint32_t raycastMask = ~0u;

protected:
    // The hit request of this attacker's own values.
    DamageEntity meleeDamage() const;
    // Distance between the body edges of this unit and the target.
    float edgeDistanceToTarget() const;
    void faceTarget();
    // Resolves a strike on the target: damage, display texts and, for the
    // hero as target, its hit reaction and the given buffs.
    void strikeTarget(bool rangedBuffs);
    // The projectile template: the object set in code, else the template at
    // the resource path from the unit's template, looked up once and kept in
    // object; null when neither is there.
    const GameObject* projectileTemplate(Ref<GameObject>& object, const std::string& path);
    // " has no attached Projectile", once per attacker.
    void logMissingProjectile();
    // Fires a projectile of the template from its pool at the target,
    // raised by raise; logs without a template.
    void fireProjectile(const GameObject* projectile, const GameObject* weaponBone, float raise,
                        const DamageEntity& damage, float maxProjectileHeight, float projectileSpeed);
    static float now();
    MonoHolder* parts();

    MonoHolder* monoHolder = nullptr;
    Ref<MonoHolder> target;
    int numOfSuccessfullAttacks = 0;
    float attackSpeedMultiplier = 1.0f;
    float curAttackCooldown = 0.0f;
    float attackAnimationTime = 0.0f;
    bool attackTriggered = true;
    bool projectileLookedUp = false;
    bool projectileMissingLogged = false;
};

} // namespace qg
