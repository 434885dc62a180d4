/*
 * Looks for the hero at intervals and starts the inherited flight when the hero is near, then ends
 * it once the distance is large enough or the time is up. The interval stands still during a
 * flight.
 */
#include "enemies/flight/fleeing_object.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <algorithm>
#include <limits>

namespace qg
{

void FleeingObject::Start()
{
    RunAwayBehaviour::Start();
    curFleeingInterval = fleeingInterval;
}

float FleeingObject::heroDistance() const
{
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    // Infinity is never below targetDistance, so without a hero no flight starts and a running one
    // stops.
    if (!hero)
        return std::numeric_limits<float>::infinity();
    return glm::length(hero->GetTransform()->Position() - GetTransform()->Position());
}

void FleeingObject::Update()
{
    if (panicActive)
    {
        bool goesOn = countDown();
        if (heroDistance() > targetDistance || !goesOn)
            StopRunningAway();
        return;
    }
    curFleeingInterval = std::max(curFleeingInterval - Time::DeltaTime(), 0.0f);
    if (curFleeingInterval > 0.0f)
        return;
    curFleeingInterval = fleeingInterval;
    if (heroDistance() < targetDistance)
        StartRunningAway(maxFleeingDuration);
}

} // namespace qg
