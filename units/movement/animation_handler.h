#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>

namespace qg
{

class Light;
class MonoHolder;
class ParticleSystem;
class WeaponTrail;

// Receives the animation events of a unit's model (the object below the
// unit's root) and turns them into the moving part's steps and footsteps.
class AnimationHandler : public Component
{
public:
    QG_COMPONENT(AnimationHandler)

    // Finds the part table of the model's parent and registers the events.
    void Awake() override;

    // Unless blocked, and only when combo is empty or names the running
    // combo state: the unit's attacker strikes.
    void attackAnimationHandler(std::string_view combo);
    void stepForewardHandler();
    void stopMovingHandler();
    void HandleFootstep();

    // While set the handler ignores its events.
    bool blockHandler = false;
    MonoHolder* monoholder = nullptr;
    // The strike of the unit's attacker, set by the attacker.
    std::function<void()> strike;
    // The name of the hero's current combo state; unset reads as none.
    std::function<std::string()> curComboState;

protected:
    virtual void registerEvents();
};

// The hero's kind: footsteps of both feet and the weapon trail.
class PlayerAnimationHandler : public AnimationHandler
{
public:
    QG_COMPONENT(PlayerAnimationHandler)

    void Awake() override;

    // An event naming the running combo state is ignored.
    void startTrailHandler(std::string_view combo);
    void endTrailHandler();
    void HandleStepLeft();
    void HandleStepRight();
    // The trail of the weapon in the model's hand; the weapon may be put
    // there after this part woke.
    WeaponTrail* Trail();

    Ref<WeaponTrail> trail;

protected:
    void registerEvents() override;
};

// A rifleman's muzzle flash: particles and a light for 0.2 seconds.
class RiflemanAnimationHandler : public AnimationHandler
{
public:
    static constexpr float lightDuration = 0.2f;

    QG_COMPONENT(RiflemanAnimationHandler)

    // Also finds the particle system and the light among its children.
    void Awake() override;
    void Update() override;

    // A shot during a flash restarts the effect, not the timer.
    void ShotEffect();
    bool ShotEffectStarted() const { return shotEffectStarted; }

    ParticleSystem* system = nullptr;
    Light* myLight = nullptr;

protected:
    void registerEvents() override;

private:
    float effectStartTime = 0.0f;
    bool shotEffectStarted = false;
};

// A mage's spell particles, played and stopped by its clips.
class MageAnimationHandler : public AnimationHandler
{
public:
    QG_COMPONENT(MageAnimationHandler)

    void StartParticleSystem();
    void StopParticleSystem();
    void RemapReferences(const ObjectMap& map) override;

    // Set in the template.
    Ref<ParticleSystem> emiter;

protected:
    void registerEvents() override;
};

class DarkMageAnimationHandler : public MageAnimationHandler
{
public:
    QG_COMPONENT(DarkMageAnimationHandler)
};

// The casting rocks' clip tells when they reach the ground.
class CastedRocksAnimationHandler : public Component
{
public:
    QG_COMPONENT(CastedRocksAnimationHandler)

    void Awake() override;
    void HandleHitGround();

    Event<> OnHitGround;
    bool blockHandler = false;
};

} // namespace qg
