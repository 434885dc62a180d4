#include "units/projectiles/projectile_components.h"

#include "engine/assets/component_registry.h"
#include "units/projectiles/arc_projectiles.h"
#include "units/projectiles/claw_projectile.h"
#include "units/projectiles/explodable.h"
#include "units/projectiles/ground_effect.h"
#include "units/projectiles/lich_caster_projectile.h"
#include "units/projectiles/line_spawn_projectile.h"

namespace qg
{

namespace
{
template <class T> ComponentRegistry::Builder<T> projectile(ComponentRegistry& registry, const char* name)
{
    return registry.Register<T>(name).template Field<bool>("hitOnlyPlayer", &T::hitOnlyPlayer);
}
} // namespace

void RegisterProjectileComponents(ComponentRegistry& registry)
{
    projectile<AxeProjectile>(registry, "AxeProjectile");
    projectile<SpearProjectile>(registry, "SpearProjectile");
    projectile<RocketProjectile>(registry, "RocketProjectile")
        .Field("explosion", &RocketProjectile::explosion);
    projectile<IceProjectile>(registry, "IceProjectile");
    projectile<LichWizardProjectile>(registry, "LichWizardProjectile");
    projectile<SlimeProjectile>(registry, "SlimeProjectile");
    projectile<FireProjectile>(registry, "FireProjectile").Field("fireSpawn", &FireProjectile::fireSpawn);
    projectile<FireBallProjectile>(registry, "FireBallProjectile")
        .Field("explosion", &FireBallProjectile::explosion)
        .Field("rotationSpeed", &FireBallProjectile::rotationSpeed);
    projectile<MageProjectile>(registry, "MageProjectile")
        .Field("maxTargetCorrectionPerSec", &MageProjectile::maxTargetCorrectionPerSec);
    projectile<ClawProjectile>(registry, "ClawProjectile")
        .Field("maxRotaInDeg", &ClawProjectile::maxRotaInDeg)
        .Field("accelerationPerSec", &ClawProjectile::accelerationPerSec)
        .Field("maxTravelTime", &ClawProjectile::maxTravelTime);
    projectile<LichCasterProjectile>(registry, "LichCasterProjectile")
        .Field("targetingTime", &LichCasterProjectile::targetingTime)
        .Reference("targetFXContainer", &LichCasterProjectile::targetFXContainer)
        .Reference("castFXContainer", &LichCasterProjectile::castFXContainer);
    projectile<LineSpawnProjectile>(registry, "LineSpawnProjectile")
        .Field("spawnedObject", &LineSpawnProjectile::spawnedObject)
        .Field("maxLifeTime", &LineSpawnProjectile::maxLifeTime)
        .Field("spawnInterval", &LineSpawnProjectile::spawnInterval)
        .Field("spawnedLifeTime", &LineSpawnProjectile::spawnedLifeTime);
    registry.Register<GroundEffect>("GroundEffect")
        .Field("maxLifeTime", &GroundEffect::maxLifeTime)
        .Field("collideWithObjects", &GroundEffect::collideWithObjects);
    registry.Register<Explodable>("Explodable")
        .Field("range", &Explodable::range)
        .Field("damage", &Explodable::damage)
        .Field("pushBack", &Explodable::pushBack)
        .Field("explosionDuration", &Explodable::explosionDuration)
        .Field("lightDuration", &Explodable::lightDuration);
}

} // namespace qg
