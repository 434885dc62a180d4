/*
 * Takes a patch through two phases told apart by maxLifeTime, which is itself the countdown. Above
 * 0 the buffs run; from 0 down emission stops and the patch waits for its last particles. Awake
 * saves the configured value and ToggleOn restores it for each use.
 */
#include "units/projectiles/ground_effect.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "units/buffs/buffable_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"

namespace qg
{

void GroundEffect::Awake()
{
    savedMaxLifeTime = maxLifeTime;
    buffableObj = GetGameObject()->GetComponent<BuffableObject>();
    emiters.clear();
    GameObject* object = GetGameObject();
    // Children are searched only when the object has no particle system of its own.
    std::vector<ParticleSystem*> own = object->GetComponents<ParticleSystem>();
    if (own.empty())
        own = object->GetComponentsInChildren<ParticleSystem>(true);
    for (ParticleSystem* system : own)
        emiters.emplace_back(system);
}

void GroundEffect::Update()
{
    if (!_isActive)
        return;
    if (maxLifeTime > 0.0f)
    {
        maxLifeTime -= Time::DeltaTime();
        // Runs also in the frame that brings the time to 0 or below; the second phase starts with
        // the next Update.
        if (buffableObj)
            buffableObj->UpdateUnit();
        return;
    }
    // Emission has to stop first, or new particles would keep the count above zero.
    setEmission(false);
    if (!anyParticleAlive())
        ReturnOrDestroy();
}

void GroundEffect::OnTriggerEnter(Collider& other)
{
    if (maxLifeTime <= 0.0f || !collideWithObjects)
        return;
    GameObject* object = other.GetGameObject();
    StandingObject* body = object ? object->GetComponent<StandingObject>() : nullptr;
    if (!body)
        return;
    MonoHolder* parts = MonoHolder::Of(*object);
    // Enemies and the hero walk through without putting it out.
    if (parts->enemy || parts->player)
        return;
    // A prop puts the patch out.
    maxLifeTime = 0.0f;
    if (Collider* own = GetGameObject()->GetComponent<Collider>())
        own->SetEnabled(false);
}

void GroundEffect::ToggleOn()
{
    PooledObject::ToggleOn();
    for (const Ref<ParticleSystem>& e : emiters)
        if (ParticleSystem* s = e.Get())
            s->Play(false);
    // Overwrites any lifetime set before, so a borrower that wants its own sets it afterwards, as
    // LineSpawnProjectile does.
    maxLifeTime = savedMaxLifeTime;
    if (Collider* own = GetGameObject()->GetComponent<Collider>())
        own->SetEnabled(true);
}

void GroundEffect::ToggleOff()
{
    PooledObject::ToggleOff();
    // Update switched emission off at the end of the last use, and ToggleOn only plays, so it is
    // switched on again here.
    setEmission(true);
    for (const Ref<ParticleSystem>& e : emiters)
        if (ParticleSystem* s = e.Get())
            s->Stop(false);
}

bool GroundEffect::anyParticleAlive() const
{
    for (const Ref<ParticleSystem>& e : emiters)
        if (ParticleSystem* s = e.Get(); s && s->ParticleCount() > 0)
            return true;
    return false;
}

void GroundEffect::setEmission(bool on)
{
    for (const Ref<ParticleSystem>& e : emiters)
        if (ParticleSystem* s = e.Get())
            s->emissionEnabled = on;
}

} // namespace qg
