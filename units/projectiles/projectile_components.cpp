/*
 * Ties the names used in templates to the C++ classes and members they fill. Each projectile kind
 * goes through one helper that registers the class with its shared hitOnlyPlayer field and returns
 * the builder, so that the kind's own values can be chained on. GroundEffect and Explodable go
 * straight to the registry and get no such field here. A shot's damage, height and speed are not
 * bound, since they arrive with each firing through initTarget.
 */
#include "units/projectiles/projectile_components.h"

#include "engine/assets/component_registry.h"
#include "units/projectiles/arc_projectiles.h"
#include "units/projectiles/claw_projectile.h"
#include "units/projectiles/explodable.h"
#include "units/projectiles/ground_effect.h"
#include "units/projectiles/lich_caster_projectile.h"
#include "units/projectiles/line_spawn_projectile.h"
#include "units/projectiles/spawn_projectiles.h"

namespace qg
{

namespace
{
// The field is declared in Projectile, so &T::hitOnlyPlayer has the type bool Projectile::*.
// Naming bool lets that pointer convert to a member pointer of T, where deduction would see the
// base class.
template <class T> ComponentRegistry::Builder<T> projectile(ComponentRegistry& registry, const char* name)
{
    return registry.Register<T>(name).template Field<bool>("hitOnlyPlayer", &T::hitOnlyPlayer);
}

// An unknown buff name returns false and leaves objectBuff as it was, so the CurHealth default
// stands if nothing else was set.
template <class T> bool buffType(T& spawner, std::string_view text)
{
    std::optional<BuffType> type = ParseBuffType(text);
    if (type)
        spawner.objectBuff = *type;
    return type.has_value();
}

// The fan and the wall.
template <class T> ComponentRegistry::Builder<T> fanValues(ComponentRegistry::Builder<T> builder)
{
    // The wall derives from the fan and inherits all of these members, so one list serves both as
    // long as the value types are named.
    return builder.template Field<std::string>("spawnedObject", &T::spawnedObject)
        .template Field<float>("maxLifeTime", &T::maxLifeTime)
        .Property("objectBuff", buffType<T>)
        .template Field<float>("objectValue", &T::objectValue)
        .template Field<float>("minDistance", &T::minDistance)
        .template Field<int>("spawnObjectsNum", &T::spawnObjectsNum);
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
    // Inherited members name their value type here, while the ring's own, such as minRadius, have
    // it deduced. The ring binds objectsToSpawn itself, without a separate template count.
    projectile<CircleSpawnProjectile>(registry, "CircleSpawnProjectile")
        .Field<std::string>("spawnedObject", &CircleSpawnProjectile::spawnedObject)
        .Field<float>("maxLifeTime", &CircleSpawnProjectile::maxLifeTime)
        .Property("objectBuff", buffType<CircleSpawnProjectile>)
        .Field<float>("objectValue", &CircleSpawnProjectile::objectValue)
        .Field("minRadius", &CircleSpawnProjectile::minRadius)
        .Field("objectsToSpawn", &CircleSpawnProjectile::objectsToSpawn)
        .Field("objectLifeTime", &CircleSpawnProjectile::objectLifeTime);
    // The fan binds spawnObjectsNum and not objectsToSpawn: setupObjects may change the latter for
    // one shot, and the bound number is what it returns to when that shot ends.
    fanValues(projectile<MultiSpawnProjectile>(registry, "MultiSpawnProjectile"))
        .Field("offsetDeg", &MultiSpawnProjectile::offsetDeg);
    fanValues(projectile<WallSpawnProjectile>(registry, "WallSpawnProjectile"))
        .Field("offset", &WallSpawnProjectile::offset);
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
