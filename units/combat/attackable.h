#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "units/parts/life_target.h"
#include "units/parts/mono_holder.h"

#include <functional>
#include <vector>

namespace qg
{

class ComponentRegistry;
class MonoHolder;
class SpritePicker;
struct DamageReport;

// The life part of everything that can be damaged: life and the defensive
// values (dodge, reduction, reflection, invincibility), the hit and death
// sounds, the hit reaction, and the hit, damage and death events.
//
// A hit's source is the attacking part of the other unit (its attacker,
// projectile origin or trap); null for damage without an attacker.
class Attackable : public Component, public HeldPart, public LifeTarget
{
public:
    QG_COMPONENT(Attackable)
    void TakeSlot(MonoHolder& table) override;

    // What the parts for hit looks and enemy kinds offer the life part; the
    // game context hands it out. Each is optional; an unset one does nothing.
    struct Hooks
    {
        // Restarts the unit's hit flash, adding one when it has none.
        std::function<void(Attackable&)> restartHitEffect;
        // Gives a unit that can be lifted its lift part (when created).
        std::function<void(Attackable&)> addPushUpEffect;
        // Lifts the unit's model for the given seconds.
        std::function<void(Attackable&, float)> pushUp;
        // True while a unit kind plays no hit reaction (a summoned unit still
        // being born).
        std::function<bool(const Attackable&)> holdsHitReaction;
    };

    // The life parts and the combo counter, with their template values
    // (sound lists as comma-separated clip names).
    static void RegisterComponents(ComponentRegistry& registry);

    // Registered in the unit registry on the first frame (StartUnit).
    virtual void StartUnit();
    virtual void DestroyUnit();
    // The reaction to a hit whose damage has already been applied.
    virtual void hit(Component* source, const DamageReport& report, bool forceHit);
    virtual void playHitAni(bool playHitSound);
    virtual bool shouldGoToHit();
    virtual void SetLife(float newValue);

    // Lowers life (not while invincible) and raises OnGotDamage; a hit that
    // leaves life at 0 or below plays the death sound and raises OnDeath.
    void applyDamage(float damage);
    // Damage without an attacker: no dodge, critical hit or reduction.
    void HitWithEnvironmentDamage(float damage);
    // False for bosses, invincible and dead units.
    bool KillWithMagic();
    // Life 0 and OnDeath, unless invincible and not forced.
    void killInstantly(bool forceKill = false);
    // The end of a unit: called by the death steps of the behaviours.
    void die(bool killColliders);
    void Heal(float amount);
    void HealFully();
    // Lifts a unit still in its hit reaction.
    void PushUp();
    void PlayDeathSound();

    int Id();
    float MaxLife() const { return maxLife; }
    // A higher maximum raises life by the difference, a lower one caps it.
    void SetMaxLife(float value);
    float CurLife() const { return curLife; }
    void SetCurLife(float value) { SetLife(value); }
    float NormalizedLife() const { return maxLife > 0.0f ? curLife / maxLife : 0.0f; }
    bool HasHealth() const override { return curLife > 0.1f; }
    Attackable* Life() override { return this; }
    const Component& Body() const override { return *this; }
    bool IsLowPriority() const override { return lowPriority; }
    bool NeedsHealing() const { return !isDead && curLife < maxLife; }
    bool IsDead() const { return isDead; }
    bool IsAlive() const { return !isDead; }
    bool IsHit() const;
    bool HitImpulse() const { return hitImpulse; }
    bool isFrozen() const;
    bool IsImmuneToDeathMagic() const;
    void SetInvincible(bool value) { invincible = value; }
    float TotalHitTime() const { return totalHitTime; }
    bool IsTrackedByUnitManager() const { return isTrackedByUnitManager; }

    void Awake() override;
    void Start() override { StartUnit(); }
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

    int id = 0;
    Event<> OnHit;
    Event<> OnGotDamage;
    Event<Attackable&> OnDeath;

    float curLife = 100.0f;
    float maxLife = 100.0f;
    bool lowPriority = false;
    float chanceForHitAni = 1.0f;
    bool invincible = false;
    float damageReflect = 0.0f;
    float chanceToDodge = 0.0f;
    float damageReduction = 0.0f;
    bool useInComboCounter = true;
    bool useHitEffect = true;
    bool canBePushedUp = true;
    Ref<SpritePicker> icon;
    std::vector<SoundEffectClip> hitSounds;
    std::vector<SoundEffectClip> deathSounds;
    MonoHolder* monoHolder = nullptr;

protected:
    MonoHolder* parts();
    // The hit clip restarted from its start; its length, or a negative value
    // when the unit has no animation or no "hit" clip.
    float restartHitClip();

    double hitTimeOut = 0.0;
    bool isDead = false;
    bool hitImpulse = false;
    double hitImpulseTime = 0.0;
    float totalHitTime = 0.0f;
    bool isTrackedByUnitManager = false;

private:
    void playHitSound();
    void leaveRegistry();
    // Units following this one lose it as their target, then it leaves the registry.
    void releaseFollowersAndLeave();
};

} // namespace qg
