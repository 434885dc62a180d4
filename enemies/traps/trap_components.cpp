/*
 * Enters the trap components in the registry under string names, together with the members that
 * can be set by name. Both spike types pass through one helper for the four values they share, and
 * the automatic one then adds its own.
 */
#include "enemies/traps/trap_components.h"

#include "enemies/traps/casted_rocks.h"
#include "enemies/traps/rock_trap.h"
#include "enemies/traps/sensor_for_attackables.h"
#include "enemies/traps/spike_trap.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/assets/component_registry.h"

namespace qg
{

namespace
{
// The member pointers belong to SpikeTrap for either T, so the value types are spelled out instead
// of being deduced. The result refers to the builder passed in.
template <class T> ComponentRegistry::Builder<T>& spikeValues(ComponentRegistry::Builder<T>&& builder)
{
    return builder.template Field<bool>("onlyPlayer", &SpikeTrap::onlyPlayer)
        .template Field<float>("damage", &SpikeTrap::damage)
        .template Field<float>("timeDelayedTrigger", &SpikeTrap::timeDelayedTrigger)
        .template Field<float>("shownDuration", &SpikeTrap::shownDuration);
}
} // namespace

void RegisterTrapComponents(ComponentRegistry& registry)
{
    registry.Register<SensorForAttackables>("SensorForAttackables");
    spikeValues(registry.Register<SpikeTrap>("SpikeTrap"));
    // The builder is a temporary that lives until the end of the statement, so the extra field has
    // to be chained here and the returned reference must not be kept.
    spikeValues(registry.Register<SpikeTrapAutomatic>("SpikeTrapAutomatic"))
        .Field("hiddenDuration", &SpikeTrapAutomatic::hiddenDuration);
    registry.Register<CastedRocks>("CastedRocks")
        .Field("attackDamage", &CastedRocks::attackDamage)
        .Field("attackDamageMultiplier", &CastedRocks::attackDamageMultiplier)
        .Field("splashRange", &CastedRocks::splashRange)
        .Field("enemyKnockBack", &CastedRocks::enemyKnockBack);
    registry.Register<RockTrap>("RockTrap")
        .Field("rocks", &RockTrap::rocks)
        .Field("triggerDelay", &RockTrap::triggerDelay)
        .Field("restTime", &RockTrap::restTime)
        .Field("rocksLifeTime", &RockTrap::rocksLifeTime);
    registry.Register<ThrowTowardsPlayer>("ThrowTowardsPlayer")
        .Field("throwTime", &ThrowTowardsPlayer::throwTime)
        .Field("minDist", &ThrowTowardsPlayer::minDist)
        .Field("maxDist", &ThrowTowardsPlayer::maxDist);
}

} // namespace qg
