/*
 * Routes the named events of animation clips to the parts that act on them. Awake finds the unit's
 * part table and calls the virtual registerEvents, where each kind adds its own event names to the
 * common ones. Strikes go out through a callback that the attacker sets, steps go to the moving
 * part, and the hero, rifleman and mage kinds also drive trails, lights and particles. The casting
 * rocks stand apart: they register one event and pass it on to their listeners.
 */
#include "units/movement/animation_handler.h"

#include "engine/core/time.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"

#include <string>

namespace qg
{

namespace
{
// Asked anew for every event, so a moving part that enters the table after Awake is still found.
// Null means there is no table or no moving part, and callers then drop the event.
MovingObject* movingPart(const MonoHolder* holder)
{
    return holder ? holder->movingObject.Get() : nullptr;
}
} // namespace

void AnimationHandler::Awake()
{
    Transform* parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    if (parent)
        monoholder = MonoHolder::Of(*parent->GetGameObject());
    // This call reaches the override of the derived kind, so a kind only has to extend
    // registerEvents. It also runs without a parent: strikes still work then, while step events
    // find no moving part.
    registerEvents();
}

void AnimationHandler::registerEvents()
{
    RegisterHandler("attackAnimationHandler",
                    [this](std::string_view combo) { attackAnimationHandler(combo); });
    RegisterHandler("stepForewardHandler", [this](std::string_view) { stepForewardHandler(); });
    RegisterHandler("stopMovingHandler", [this](std::string_view) { stopMovingHandler(); });
    RegisterHandler("HandleFootstep", [this](std::string_view) { HandleFootstep(); });
}

void AnimationHandler::attackAnimationHandler(std::string_view combo)
{
    if (blockHandler || !strike)
        return;
    // An event for \"combo1\" is dropped while the state is \"combo2\", and any named combo is
    // dropped while no state callback is set. An empty name skips the test.
    if (!combo.empty() && !(curComboState && combo == curComboState()))
        return;
    strike();
}

void AnimationHandler::stepForewardHandler()
{
    if (MovingObject* moving = movingPart(monoholder); moving && !blockHandler)
        moving->SetStepForeward(true);
}

void AnimationHandler::stopMovingHandler()
{
    if (MovingObject* moving = movingPart(monoholder); moving && !blockHandler)
        moving->SetStepForeward(false);
}

void AnimationHandler::HandleFootstep()
{
    if (MovingObject* moving = movingPart(monoholder); moving && !blockHandler)
        moving->HandleFootstep();
}

void PlayerAnimationHandler::Awake()
{
    AnimationHandler::Awake();
    trail.Reset(GetGameObject()->GetComponentInChildren<WeaponTrail>());
}

WeaponTrail* PlayerAnimationHandler::Trail()
{
    // The search is repeated on each call until a trail turns up; after that the stored handle is
    // used.
    if (!trail)
        trail.Reset(GetGameObject()->GetComponentInChildren<WeaponTrail>());
    return trail.Get();
}

void PlayerAnimationHandler::registerEvents()
{
    // The base call keeps the strike and step events; without it the hero would answer only to the
    // events below.
    AnimationHandler::registerEvents();
    RegisterHandler("startTrailHandler", [this](std::string_view combo) { startTrailHandler(combo); });
    RegisterHandler("endTrailHandler", [this](std::string_view) { endTrailHandler(); });
    RegisterHandler("HandleStepLeft", [this](std::string_view) { HandleStepLeft(); });
    RegisterHandler("HandleStepRight", [this](std::string_view) { HandleStepRight(); });
}

void PlayerAnimationHandler::startTrailHandler(std::string_view combo)
{
    if (!combo.empty() && curComboState && combo == curComboState())
        return;
    WeaponTrail* ribbon = Trail();
    if (blockHandler || !ribbon)
        return;
    ribbon->SetTime(0.05f);
    ribbon->SetDesiredTime(0.6f);
    ribbon->SetTransitionSpeed(1.2f);
    ribbon->SetEmit(true);
}

void PlayerAnimationHandler::endTrailHandler()
{
    WeaponTrail* ribbon = Trail();
    if (blockHandler || !ribbon)
        return;
    // The transition speed set at the start of the trail stays in force here.
    ribbon->SetDesiredTime(0.3f);
    ribbon->SetEmit(false);
}

void PlayerAnimationHandler::HandleStepLeft()
{
    if (MovingObject* moving = movingPart(monoholder))
        moving->HandleFootstep();
}

void PlayerAnimationHandler::HandleStepRight()
{
    // Both feet cause the same footstep, so a change to the left one applies to the right one too.
    HandleStepLeft();
}

void RiflemanAnimationHandler::Awake()
{
    AnimationHandler::Awake();
    system = GetGameObject()->GetComponentInChildren<ParticleSystem>(true);
    myLight = GetGameObject()->GetComponentInChildren<Light>(true);
}

void RiflemanAnimationHandler::registerEvents()
{
    AnimationHandler::registerEvents();
    RegisterHandler("ShotEffect", [this](std::string_view) { ShotEffect(); });
}

void RiflemanAnimationHandler::ShotEffect()
{
    if (system)
    {
        // Update switches emission off at the end of each flash, so it must be switched on again
        // before playing, or later shots would emit nothing.
        system->emissionEnabled = true;
        system->Play();
    }
    if (myLight)
        myLight->SetEnabled(true);
    shotEffectStarted = true;
}

void RiflemanAnimationHandler::Update()
{
    if (!shotEffectStarted)
        return;
    // Despite its name this holds the time elapsed in the flash. With frames of 0.06 seconds it
    // reaches 0.24 on the fourth one, which ends the flash.
    effectStartTime += Time::DeltaTime();
    if (effectStartTime <= lightDuration)
        return;
    // Back to 0 so that the next flash gets its full duration.
    effectStartTime = 0.0f;
    if (myLight)
        myLight->SetEnabled(false);
    if (system)
        system->emissionEnabled = false;
    shotEffectStarted = false;
}

void MageAnimationHandler::registerEvents()
{
    AnimationHandler::registerEvents();
    RegisterHandler("StartParticleSystem", [this](std::string_view) { StartParticleSystem(); });
    RegisterHandler("StopParticleSystem", [this](std::string_view) { StopParticleSystem(); });
}

void MageAnimationHandler::StartParticleSystem()
{
    if (ParticleSystem* p = emiter.Get())
        p->Play();
}

void MageAnimationHandler::StopParticleSystem()
{
    if (ParticleSystem* p = emiter.Get())
    {
        p->Stop();
        // Stopping ends the emission, and clearing removes the particles already in the air.
        p->Clear();
    }
}

void MageAnimationHandler::RemapReferences(const ObjectMap& map)
{
    // The emitter is an object reference from the template, so it has to go through the map along
    // with the other objects.
    map.Remap(emiter);
}

void CastedRocksAnimationHandler::Awake()
{
    // There is no unit part table to look up here, as this kind does not derive from
    // AnimationHandler and has its own block flag.
    RegisterHandler("HandleHitGround", [this](std::string_view) { HandleHitGround(); });
}

void CastedRocksAnimationHandler::HandleHitGround()
{
    if (!blockHandler)
        OnHitGround.Raise();
}

} // namespace qg
