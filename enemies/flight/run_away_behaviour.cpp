/*
 * Runs a timed flight from the hero by directing the unit's follow part. StartRunningAway picks a
 * far point and raises the panic flag, the subclasses call countDown from Update while it is up,
 * and StopRunningAway gives the unit back to following when the time ends or an obstacle is hit.
 */
#include "enemies/flight/run_away_behaviour.h"

#include "core/helpers/custom_time.h"
#include "enemies/follow_behaviour.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/hero/player.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/unit_manager.h"

#include <algorithm>

namespace qg
{

void RunAwayBehaviour::takeParts()
{
    if (!follow)
        follow = GetComponent<FollowBehaviour>();
    if (!movingObj)
        movingObj = GetComponent<MovingObject>();
}

void RunAwayBehaviour::Start()
{
    takeParts();
}

void RunAwayBehaviour::StartRunningAway(float duration)
{
    // Taken again here because another unit's death can start a flight before this part's Start
    // has run.
    takeParts();
    const InteractiveObject* io = GetComponent<InteractiveObject>();
    ActionState action = io ? io->CurrentAction() : ActionState::Idle;
    if (action == ActionState::Freeze || action == ActionState::Hit)
        return;
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    // The spread of a tenth keeps units that panic together from stopping together: 4 seconds
    // become 3.6 to 4.4.
    runAwayTime = duration * Random::Global().Range(0.9f, 1.1f);
    Vec3 own = GetTransform()->Position();
    Vec3 away = hero ? own - hero->GetTransform()->Position() : Vec3(0.0f);
    // A zero vector can't be normalised. Without a hero, or right on top of one, the flee point is
    // the unit's own position.
    if (glm::length(away) > 1e-5f)
        away = glm::normalize(away);
    panicActive = true;
    if (follow)
    {
        follow->SetFleeToPosition(own + 100.0f * away);
        follow->SetPanicActive(true);
    }
}

void RunAwayBehaviour::StopRunningAway()
{
    runAwayTime = 0.0f;
    panicActive = false;
    if (follow)
    {
        follow->SetPanicActive(false);
        // The follow part skips its update while inactive, so it has to be active to leave its
        // Panic state.
        follow->SetFollowActive(true);
    }
}

bool RunAwayBehaviour::countDown()
{
    runAwayTime = std::max(runAwayTime - Time::DeltaTime(), 0.0f);
    if (movingObj)
        movingObj->SetAccelerate(true);
    return runAwayTime > 0.0f;
}

void RunAwayBehaviour::OnControllerHit(const ControllerHit& hit)
{
    if (!panicActive)
        return;
    // Sliding along the ground is no bump.
    if (hit.normal.y > 0.7f)
        return;
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    if (hero && hit.Object() == hero->GetGameObject())
        return;
    StopRunningAway();
}

} // namespace qg
