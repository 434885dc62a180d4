/*
 * Tells the component registry which enemy parts a template may name and which of their values it
 * may set. One function registers the parts in turn, and fields that several classes share through
 * a base class go through small template helpers, so a shared list is written once. A plain field
 * pairs a quoted name with a pointer to member, while a value that needs decoding brings its own
 * parser, which reports whether it took the text.
 */
#include "enemies/enemy_components.h"

#include "enemies/chest_quest.h"
#include "enemies/enemy.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/flight/fleeing_object.h"
#include "enemies/flight/panical_object.h"
#include "enemies/follow_behaviour.h"
#include "enemies/mini_boss_config.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/variants/mage_behaviour.h"
#include "enemies/variants/ogre_slave_behaviour.h"
#include "enemies/variants/rager_behaviour.h"
#include "enemies/variants/spawned_enemy_behaviour.h"
#include "enemies/variants/troll_shaman_behaviour.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/property_values.h"
#include "engine/render/components/particle_system.h"

#include <algorithm>
#include <string_view>

namespace qg
{

namespace
{
// The values every decision machine reads from its template.
template <class T> ComponentRegistry::Builder<T>& machineValues(ComponentRegistry::Builder<T>&& builder)
{
    // A pointer to a member of EnemyBehaviour converts to one of a class derived from it, so this
    // list serves every T that inherits from EnemyBehaviour. The template keyword is needed
    // because the builder's type depends on T; without it the < would read as less-than.
    return builder.template Field<float>("maxDetectRange", &EnemyBehaviour::maxDetectRange)
        .template Field<bool>("startWithIdleInsteadOfSleep", &EnemyBehaviour::startWithIdleInsteadOfSleep);
}

// Serves both troll classes, so T has to derive from TrollShamanBehaviour. It returns nothing, so
// unlike machineValues it leaves no builder to chain a further field on.
template <class T> void reviverValues(ComponentRegistry::Builder<T>&& builder)
{
    machineValues(std::move(builder))
        .template Field<float>("maxReviveDistance", &TrollShamanBehaviour::maxReviveDistance)
        .template Field<float>("maxReviveCooldown", &TrollShamanBehaviour::maxReviveCooldown)
        .template Field<float>("maxReviveDuration", &TrollShamanBehaviour::maxReviveDuration);
}

template <class T> void spawnerValues(ComponentRegistry::Builder<T>&& builder)
{
    builder.template Field<int>("numOfMobsToSpawn", &MobSpawner::numOfMobsToSpawn)
        .template Field<bool>("endlessSpawning", &MobSpawner::endlessSpawning)
        .template Field<float>("rangeRadius", &MobSpawner::rangeRadius)
        .template Field<float>("minRadius", &MobSpawner::minRadius)
        .template Field<float>("spawnInterval", &MobSpawner::spawnInterval)
        .template Field<float>("firstSpawnStartsAt", &MobSpawner::firstSpawnStartsAt)
        .template Field<bool>("autostartOnPlayerdistance", &MobSpawner::autostartOnPlayerdistance)
        .template Field<int>("startPlayerDistance", &MobSpawner::startPlayerDistance)
        .Property("spawnPosition",
                  [](T& spawner, std::string_view text)
                  {
                      int kind = 0;
                      // The position is written as a number from 0 to 3. Text that doesn't parse,
                      // or a number such as 4 or -1, is refused before the cast, and the spawner
                      // keeps the value it had.
                      if (!ParseInto(text, kind) || kind < 0 || kind > 3)
                          return false;
                      spawner.spawnPosition = MobSpawner::SpawnPosition(kind);
                      return true;
                  })
        .Property("paths",
                  [](T& spawner, std::string_view text)
                  {
                      // Clearing first makes a second reading replace the earlier paths instead of
                      // adding to them.
                      spawner.paths.clear();
                      size_t start = 0;
                      // Cuts the text at semicolons and drops empty pieces. For "a;b;;c" start
                      // goes 0, 2, 4, 5 and yields a, b and c; the next start, 7, is past the size
                      // of 6 and ends the loop. Empty text makes one pass and adds nothing.
                      while (start <= text.size())
                      {
                          // No semicolon follows the last piece, so find returns npos there.
                          // Taking the text's size instead keeps end + 1 from wrapping round to 0
                          // and starting the loop over.
                          size_t end = std::min(text.find(';', start), text.size());
                          if (end > start)
                              spawner.paths.emplace_back(text.substr(start, end - start));
                          start = end + 1;
                      }
                      return true;
                  });
}
} // namespace

void RegisterEnemyComponents(ComponentRegistry& registry)
{
    registry.Register<Enemy>("Enemy")
        .Field<bool>("isBoss", &Enemy::isBoss)
        .Field<bool>("isRevivable", &Enemy::isRevivable)
        .Field<bool>("isDroppingObjects", &Enemy::isDroppingObjects)
        .Field<bool>("removeScriptsOnDead", &Enemy::removeScriptsOnDead)
        .Field<bool>("removeColliderOnDeath", &Enemy::removeColliderOnDeath);
    machineValues(registry.Register<EnemyBehaviour>("EnemyBehaviour"));
    // The extra field is chained in the same statement because the builder is a temporary that
    // ends with it; a reference kept for later would dangle.
    machineValues(registry.Register<RagerBehaviour>("RagerBehaviour"))
        .Field<int>("attacksUntilRageActive", &RagerBehaviour::attacksUntilRageActive);
    machineValues(registry.Register<MageBehaviour>("MageBehaviour"))
        .Reference<ParticleSystem>("emiter", &MageBehaviour::emiter);
    reviverValues(registry.Register<TrollShamanBehaviour>("TrollShamanBehaviour"));
    reviverValues(registry.Register<TrollDruidBehaviour>("TrollDruidBehaviour"));
    machineValues(registry.Register<OgreSlaveBehaviour>("OgreSlaveBehaviour"))
        .Field<float>("startDistance", &OgreSlaveBehaviour::startDistance)
        .Reference("slaveBase", &OgreSlaveBehaviour::slaveBase);
    machineValues(registry.Register<SpawnedEnemyBehaviour>("SpawnedEnemyBehaviour"));
    // This maxDetectRange is a separate field from the one in EnemyBehaviour, though both start at
    // 20. Without a maxFollowDistance in the template the limit is infinite and the unit never
    // turns back for home.
    registry.Register<FollowBehaviour>("FollowBehaviour")
        .Field<float>("maxDetectRange", &FollowBehaviour::maxDetectRange)
        .Field<float>("maxFollowDistance", &FollowBehaviour::maxFollowDistance)
        .Field<float>("maxWaitTime", &FollowBehaviour::maxWaitTime);
    registry.Register<FleeingObject>("FleeingObject")
        .Field<float>("maxFleeingDuration", &FleeingObject::maxFleeingDuration)
        .Field<float>("fleeingInterval", &FleeingObject::fleeingInterval)
        .Field<float>("targetDistance", &FleeingObject::targetDistance);
    // Both switches start as false, so a unit neither spreads nor catches panic until its template
    // says so.
    registry.Register<PanicalObject>("PanicalObject")
        .Field<bool>("causesPanic", &PanicalObject::causesPanic)
        .Field<bool>("canGetPanic", &PanicalObject::canGetPanic)
        .Field<float>("panicArea", &PanicalObject::panicArea)
        .Field<float>("panicDuration", &PanicalObject::panicDuration)
        .Field<float>("chanceToPanic", &PanicalObject::chanceToPanic);
    registry.Register<MiniBossConfig>("MiniBossConfig")
        .Field<float>("scaleFactor", &MiniBossConfig::scaleFactor)
        .Field<float>("maxLifeFactor", &MiniBossConfig::maxLifeFactor)
        .Field<float>("chanceForHitAni", &MiniBossConfig::chanceForHitAni)
        .Field<float>("attackDamageFactor", &MiniBossConfig::attackDamageFactor)
        .Field<float>("attackCooldownFactor", &MiniBossConfig::attackCooldownFactor)
        .Field<float>("critChanceFactor", &MiniBossConfig::critChanceFactor)
        .Field<float>("speedFactor", &MiniBossConfig::speedFactor)
        .Field<float>("minCritChance", &MiniBossConfig::minCritChance);
    spawnerValues(registry.Register<MobSpawner>("MobSpawner"));
    spawnerValues(registry.Register<MobSpawnerArea>("MobSpawnerArea"));
    registry.Register<ChestQuest>("ChestQuest").Reference("sparkles", &ChestQuest::sparkles);
}

} // namespace qg
