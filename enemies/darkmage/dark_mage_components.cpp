/*
 * Registers the component types of the dark mage fight under string names and ties field names to
 * their members. Plain values are bound as fields, links to other objects as references. Members
 * left out here, such as the mage's laser or the director's darkMage, get their values in code.
 */
#include "enemies/darkmage/dark_mage_components.h"

#include "enemies/darkmage/boss_dark_mage_attackable.h"
#include "enemies/darkmage/boss_dark_mage_behaviour.h"
#include "enemies/darkmage/dark_claw_behaviour.h"
#include "enemies/darkmage/dark_mage_dwarf.h"
#include "enemies/darkmage/dark_mage_quest.h"
#include "enemies/darkmage/laser.h"
#include "engine/anim/clip_player.h"
#include "engine/assets/component_registry.h"
#include "engine/render/components/particle_system.h"
#include "units/buffs/buff_area.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/life_values.h"

namespace qg
{

void RegisterDarkMageComponents(ComponentRegistry& registry)
{
    using M = BossDarkMageBehaviour;
    // The strings are the keys under which the members are known to the registry, so renaming a
    // member in C++ leaves the key alone, while changing a string changes the key.
    registry.Register<M>("BossDarkMageBehaviour")
        .Field("startDistance", &M::startDistance)
        .Field("summonDuration", &M::summonDuration)
        .Field("waitDuration", &M::waitDuration)
        .Reference("shieldFX", &M::shieldFX)
        .Reference("shieldBuff", &M::shieldBuff)
        .Field("droppingObject", &M::droppingObject)
        .Field("clawPrefab", &M::clawPrefab);
    // The life fields come from the shared lifeValues helper, which extends the registration made
    // here.
    lifeValues(registry.Register<BossDarkMageAttackable>("BossDarkMageAttackable"));
    registry.Register<Laser>("Laser")
        .ReferenceList("laserSourceFX", &Laser::laserSourceFX)
        .Reference("laserTransform", &Laser::laserTransform)
        .Reference("laserTransformHeightRotation", &Laser::laserTransformHeightRotation)
        .Reference("buffArea", &Laser::buffArea)
        .Field("laserTime", &Laser::laserTime)
        .Field("laserRotationSpeed", &Laser::laserRotationSpeed)
        .Field("laserStartAngle", &Laser::laserStartAngle)
        .Field("preRotationSpeed", &Laser::preRotationSpeed);

    using C = DarkClawBehaviour;
    // The last two members are declared in the base class, so their pointers are of type
    // SpawnedObjectBehaviour. Naming the value type explicitly lets them convert to pointers to
    // members of DarkClawBehaviour.
    registry.Register<C>("DarkClawBehaviour")
        .Field("spawnPrefab", &C::spawnPrefab)
        .Field("spawnRadius", &C::spawnRadius)
        .Field("minDuration", &C::minDuration)
        .Field("maxDuration", &C::maxDuration)
        .Field("firstSpawnStartProgress", &C::firstSpawnStartProgress)
        .Field<float>("maxLifeTime", &SpawnedObjectBehaviour::maxLifeTime)
        .Field<bool>("canDie", &SpawnedObjectBehaviour::canDie);

    using Q = DarkMageQuest;
    // The key "phases" fills phaseObjects, not the member called phases; Awake builds that one
    // from these objects.
    registry.Register<Q>("DarkMageQuest")
        .Field("laserCountFirstPhase", &Q::laserCountFirstPhase)
        .ReferenceList("phases", &Q::phaseObjects)
        .Field("darkWyrmPrefab", &Q::darkWyrmPrefab)
        .Field("transformationEffectsPrefab", &Q::transformationEffectsPrefab);
    registry.Register<DarkMageDwarf>("DarkMageDwarf")
        .Field("salvationFX", &DarkMageDwarf::salvationFX)
        .Reference("ani", &DarkMageDwarf::ani);
}

} // namespace qg
