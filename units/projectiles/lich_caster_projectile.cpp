/*
 * Plays a strike in two stages, timed by the Targeting routine that init starts. While isTargeting
 * holds, updatePosition draws the marker after the hero; then it stands still, the cast effects
 * play and the collider opens for a short time. A hit closes the collider early, but the routine
 * still runs to its end and switches the object off.
 */
#include "units/projectiles/lich_caster_projectile.h"

#include "engine/core/time.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"

namespace qg
{

namespace
{
void collect(GameObject* container, std::vector<Ref<ParticleSystem>>& out)
{
    out.clear();
    if (container)
        for (ParticleSystem* s : container->GetComponentsInChildren<ParticleSystem>(true))
            out.emplace_back(s);
}
} // namespace

void LichCasterProjectile::RemapReferences(const ObjectMap& map)
{
    map.Remap(targetFXContainer);
    map.Remap(castFXContainer);
}

void LichCasterProjectile::Awake()
{
    collect(targetFXContainer.Get(), targetingParticleSystems);
    collect(castFXContainer.Get(), castingParticleSystems);
}

void LichCasterProjectile::init()
{
    Projectile::init();
    stopAll();
    isTargeting = true;
    // ToggleOn has just opened the collider through Activate; left open, the marker would hit
    // while still targeting.
    setColliderEnabled(false);
    GetTransform()->SetPosition(heroPosition());
    StartRoutine(Targeting());
}

void LichCasterProjectile::updatePosition()
{
    if (!isTargeting)
        return;
    Transform* t = GetTransform();
    Vec3 p = t->Position();
    // Closes a share of the gap: a frame of 0.02 s takes 4%, or 0.2 of 5 units. The cap at 1 keeps
    // a frame longer than half a second from overshooting.
    float f = std::min(1.0f, 2.0f * Time::DeltaTime());
    t->SetPosition(p + (heroPosition() - p) * f);
}

Routine LichCasterProjectile::Targeting()
{
    play(targetingParticleSystems);
    co_await WaitForSeconds{targetingTime};
    // From here the marked spot is fixed, so the hero can step out before the collider opens.
    isTargeting = false;
    stop(targetingParticleSystems);
    play(castingParticleSystems);
    co_await WaitForSeconds{0.1f};
    // With targetingTime 3 the collider is open from about 3.1 s to 3.6 s after the start.
    setColliderEnabled(true);
    co_await WaitForSeconds{0.5f};
    setColliderEnabled(false);
    stopAll();
    // The cast is over: back to the pool, so casts reuse their markers.
    SetIsActivated(false);
}

void LichCasterProjectile::Activate(bool nowActive)
{
    setColliderEnabled(nowActive);
    if (nowActive)
        play(targetingParticleSystems);
    else
        stopAll();
}

void LichCasterProjectile::HandleHitUnit()
{
    // Replaces the base step, which would switch the object off in the middle of the cast.
    setColliderEnabled(false);
}

void LichCasterProjectile::play(const std::vector<Ref<ParticleSystem>>& systems)
{
    for (const Ref<ParticleSystem>& r : systems)
        if (ParticleSystem* s = r.Get())
            s->Play(false);
}

void LichCasterProjectile::stop(const std::vector<Ref<ParticleSystem>>& systems)
{
    for (const Ref<ParticleSystem>& r : systems)
        if (ParticleSystem* s = r.Get())
            s->Stop(false);
}

void LichCasterProjectile::stopAll()
{
    stop(targetingParticleSystems);
    stop(castingParticleSystems);
}

} // namespace qg
