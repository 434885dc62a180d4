#include "enemies/enemy_components.h"

#include "enemies/enemy.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/flight/fleeing_object.h"
#include "enemies/flight/panical_object.h"
#include "enemies/follow_behaviour.h"
#include "enemies/mini_boss_config.h"
#include "engine/assets/component_registry.h"

namespace qg
{

void RegisterEnemyComponents(ComponentRegistry& registry)
{
    registry.Register<Enemy>("Enemy")
        .Field<bool>("isBoss", &Enemy::isBoss)
        .Field<bool>("isRevivable", &Enemy::isRevivable)
        .Field<bool>("isDroppingObjects", &Enemy::isDroppingObjects)
        .Field<bool>("removeScriptsOnDead", &Enemy::removeScriptsOnDead)
        .Field<bool>("removeColliderOnDeath", &Enemy::removeColliderOnDeath);
    registry.Register<EnemyBehaviour>("EnemyBehaviour")
        .Field<float>("maxDetectRange", &EnemyBehaviour::maxDetectRange)
        .Field<bool>("startWithIdleInsteadOfSleep", &EnemyBehaviour::startWithIdleInsteadOfSleep);
    registry.Register<FollowBehaviour>("FollowBehaviour")
        .Field<float>("maxDetectRange", &FollowBehaviour::maxDetectRange)
        .Field<float>("maxFollowDistance", &FollowBehaviour::maxFollowDistance)
        .Field<float>("maxWaitTime", &FollowBehaviour::maxWaitTime);
    registry.Register<FleeingObject>("FleeingObject")
        .Field<float>("maxFleeingDuration", &FleeingObject::maxFleeingDuration)
        .Field<float>("fleeingInterval", &FleeingObject::fleeingInterval)
        .Field<float>("targetDistance", &FleeingObject::targetDistance);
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
}

} // namespace qg
