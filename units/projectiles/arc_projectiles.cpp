/*
 * Adds to the shared arc flight what sets its kinds apart: start, switching on and off, steering
 * and landing. The init overrides pass through ArcProjectile::init, which measures the flight.
 * Landing effects come from the current AssetLibrary and are left out when there is none.
 */
#include "units/projectiles/arc_projectiles.h"

#include "core/context/scope.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/game_object_factory.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

void SpearProjectile::Activate(bool nowActive)
{
    GetGameObject()->SetActive(nowActive);
}

void SpearProjectile::HandleHitUnit()
{
    ArcProjectile::HandleHitUnit();
    PlayHitSound();
}

void RocketProjectile::init()
{
    // Lowered before the base measures the distance, so the flight length fits the lowered point.
    // initTarget sets targetPos anew for each shot, so the 2 does not add up.
    targetPos.y -= 2.0f;
    ArcProjectile::init();
}

void RocketProjectile::endOfFlight()
{
    if (AssetLibrary* library = AssetLibrary::Current())
        library->GetPrefabFromPool(explosion, GetTransform()->Position());
}

void SlimeProjectile::init()
{
    ArcProjectile::init();
    emiter = GetGameObject()->GetComponentInChildren<ParticleSystem>(true);
    meshRenderer = GetGameObject()->GetComponentInChildren<MeshRenderer>(true);
}

void SlimeProjectile::Activate(bool nowActive)
{
    // ToggleOn gets here before init has looked the children up, so both references can still be
    // empty on the first use.
    if (ParticleSystem* e = emiter.Get())
        e->emissionEnabled = nowActive;
    if (MeshRenderer* r = meshRenderer.Get())
        r->SetEnabled(nowActive);
    setColliderEnabled(nowActive);
}

void FireProjectile::endOfFlight()
{
    if (!isActivated)
        return;
    AssetLibrary* library = AssetLibrary::Current();
    if (!library)
        return;
    Vec3 at = GetTransform()->Position();
    // The patch takes the terrain's height, so it lies on the ground even if the flight ended
    // above or below it.
    at.y = TerrainManager::Of(ScopeOf(*this)).HeightAt(at);
    library->GetPrefabFromPool(fireSpawn, at);
}

void FireBallProjectile::init()
{
    ArcProjectile::init();
    Transform* t = GetTransform();
    t->LookAt(targetPos);
    t->Rotate(Vec3(0.0f, 0.0f, 90.0f));
    // A shot straight up or down has no flat direction; the cross product is then zero and cannot
    // be normalized, so the x axis stands in.
    Vec3 across = glm::cross(direction, Vec3(0.0f, 1.0f, 0.0f));
    dir = glm::length(across) > 0.0f ? glm::normalize(across) : Vec3(1.0f, 0.0f, 0.0f);
}

void FireBallProjectile::orient(const Vec3&)
{
    Transform* t = GetTransform();
    // At 300 degrees a second a frame of 0.02 s turns it by 6. The spin is multiplied from the
    // left, so dir is a world axis.
    Quat spin = glm::angleAxis(glm::radians(-rotationSpeed * Time::DeltaTime()), dir);
    t->SetRotation(glm::normalize(spin * t->Rotation()));
}

void FireBallProjectile::endOfFlight()
{
    AssetLibrary* library = AssetLibrary::Current();
    if (GameObject* blast = library ? library->Get(explosion, "") : nullptr)
        GameObjectFactory::Instantiate(blast, GetTransform()->Position());
}

void FireBallProjectile::Activate(bool nowActive)
{
    GetGameObject()->SetActive(nowActive);
}

void MageProjectile::init()
{
    ArcProjectile::init();
}

void MageProjectile::beforeStep()
{
    Vec3 toHero = heroPosition() - targetPos;
    float step = maxTargetCorrectionPerSec * Time::DeltaTime();
    float length = glm::length(toHero);
    // At 3.5 a second a frame of 0.02 s moves the point by up to 0.07. The first case also covers
    // a length of zero, which must not be divided by.
    targetPos += length <= step ? toHero : toHero / length * step;
}

void MageProjectile::Activate(bool nowActive)
{
    // Looked up here and not in init, because ToggleOn calls Activate before the shot is aimed.
    if (!emiter.Get())
        emiter = GetGameObject()->GetComponentInChildren<ParticleSystem>(true);
    if (!trail.Get())
        trail = GetGameObject()->GetComponentInChildren<WeaponTrail>(true);
    ParticleSystem* e = emiter.Get();
    if (!nowActive)
    {
        if (e)
            e->Stop(false);
        return;
    }
    if (e)
        e->Play(false);
    if (WeaponTrail* t = trail.Get())
    {
        // Drops the trail of the last flight before emitting again.
        t->Clear();
        t->SetTime(0.7f);
        t->SetDesiredTime(0.7f);
        t->SetEmit(true);
    }
}

} // namespace qg
