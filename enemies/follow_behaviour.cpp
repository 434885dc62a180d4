/*
 * Chooses where a chasing unit walks and steers it there with a state machine of its own.
 * AwakeUnit builds the states and their links; UpdateUnit then tests the links and steers by the
 * current state. Conditions and steering share flags: shouldFollow opens the chase after the
 * hesitation in Wait, while forceTargetActive and panicActive are raised through setters. Walking
 * goes through movingObj, and without one the unit still decides but isn't steered.
 */
#include "enemies/follow_behaviour.h"

#include "core/helpers/general_helper.h"
#include "core/state/state.h"
#include "core/state/state_bridge.h"
#include "core/state/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/sight_line.h"
#include "world/grid/grid.h"

namespace qg
{

namespace
{
float halfHeightOf(const GameObject& object)
{
    const CharacterController* controller = object.GetComponent<CharacterController>();
    return controller ? controller->Height() * 0.5f : 0.0f;
}
} // namespace

void FollowBehaviour::AwakeUnit()
{
    EnemyFollower::AwakeUnit();
    raycastMask = GeneralHelper::CreateRaycastMaskForUnit(*GetGameObject());
    movingObj = monoHolder->movingObject.Get();
    // With a detect range of 20 and a follow limit of 10, a target could draw the unit past its
    // limit and send it home before it arrives. The values are only reported, not corrected.
    if (maxDetectRange > maxFollowDistance)
        LogWarning("MaxDetectRange is greater than MaxFollowDistance! Thats a problem!");

    auto state = [](const char* name) { return std::make_shared<State>(name); };
    none = state("None");
    wait = state("Wait");
    direct = state("Direct");
    lastPos = state("LastPos");
    path = state("Path");
    back = state("Back");
    forceTarget = state("ForceTarget");
    panic = state("Panic");

    none->OnEnter.Add(
        [this]
        {
            if (movingObj)
                movingObj->stopWalking();
        });
    path->OnEnter.Add(
        [this]
        {
            // updateFollow has no branch for Path, so the target is handed to movingObj here, on
            // entry.
            if (movingObj && insideGrid())
                movingObj->InitNewAttackTarget(targetObject.Get());
        });
    // The flag is what lets None go to ForceTarget; left up after arrival, it would send the unit
    // straight back there.
    forceTarget->OnLeave.Add([this] { forceTargetActive = false; });

    // Each condition holds no more than a pointer or two, so the bridge's
    // call keeps it inside itself.
    using Condition = std::function<bool(StateBridge&)>;
    auto notWaiting = [this] { return !movingWaits(); };
    Condition forForce = [this](StateBridge&) { return forceTargetActive; };
    // The line of sight is cast only when the cheaper checks leave it to decide.
    Condition forWait = [=, this](StateBridge&)
    { return notWaiting() && SeesAlong(sightLine(), !shouldFollow); };
    Condition forDirect = [=, this](StateBridge&)
    { return notWaiting() && SeesAlong(sightLine(), shouldFollow && !insideGrid()); };
    Condition forLastPos = [=, this](StateBridge&)
    { return notWaiting() && !SeesAlong(sightLine(), shouldFollow) && shouldFollow; };
    Condition forNoneFromLastPos = [this](StateBridge&)
    { return (movingWaits() || distanceTo(lastKnownPosition) < targetPositionTolerance) && shouldFollow; };
    Condition forPath = [=, this](StateBridge&) { return notWaiting() && insideGrid() && shouldFollow; };
    // Measured from the start position, not from the target, so the limit bounds how far the unit
    // strays from home.
    Condition forBack = [this](StateBridge&) { return distanceTo(startPosition) > maxFollowDistance; };
    Condition forNoneFromBack = [this](StateBridge&)
    { return distanceTo(startPosition) < targetPositionTolerance; };
    Condition forNoneFromForce = [this](StateBridge&)
    { return distanceTo(forceTargetPosition) < targetPositionTolerance; };
    Condition forPanic = [this](StateBridge&) { return panicActive; };
    Condition forNoneFromPanic = [this](StateBridge&) { return !panicActive; };
    Condition forNone = [this](StateBridge&) { return movingWaits(); };

    struct Link
    {
        std::shared_ptr<State> from, to;
        Condition condition;
    };
    // What is absent here matters as well. Back leads only to None, so a unit going home finishes
    // the walk before it chases again. Panic is entered from Wait, Direct, LastPos and Path; a
    // flight begun in None, Back or ForceTarget doesn't steer the unit until one of those four is
    // reached.
    const Link links[] = {
        {none, forceTarget, forForce},   {none, wait, forWait},
        {wait, direct, forDirect},       {wait, path, forPath},
        {direct, lastPos, forLastPos},   {direct, path, forPath},
        {direct, back, forBack},         {path, none, forNone},
        {lastPos, direct, forDirect},    {lastPos, none, forNoneFromLastPos},
        {lastPos, path, forPath},        {lastPos, back, forBack},
        {path, direct, forDirect},       {path, back, forBack},
        {back, none, forNoneFromBack},   {forceTarget, none, forNoneFromForce},
        {direct, panic, forPanic},       {wait, panic, forPanic},
        {lastPos, panic, forPanic},      {path, panic, forPanic},
        {panic, none, forNoneFromPanic},
    };
    for (const Link& link : links)
        addConditionBridge(link.from, link.to, link.condition);
    stateMachine->SetState(none, false);
}

void FollowBehaviour::StartUnit()
{
    actStartPoint();
}

void FollowBehaviour::UpdateUnit()
{
    // Without a target nothing advances, not even the walk home or to a forced point.
    if (!followActive || !targetObject.Get() || !stateMachine)
        return;
    EnemyFollower::UpdateUnit();
    updateFollow();
}

void FollowBehaviour::actStartPoint()
{
    // Home for Back; a later call moves it to wherever the unit then stands.
    startPosition = GetTransform()->Position();
}

void FollowBehaviour::stopAllMovement()
{
    // Both parts are checked because this may be called while they are still unset; the moving
    // part is then looked up directly.
    if (stateMachine)
        stateMachine->SetState(none, false);
    if (movingObj)
        movingObj->stopWalking();
    else if (MovingObject* moving = GetComponent<MovingObject>())
        moving->stopWalking();
}

bool FollowBehaviour::IsRunning() const
{
    State* current = CurrentState();
    return current && current != none.get() && current != wait.get();
}

void FollowBehaviour::SetForceTargetPosition(const Vec3& point)
{
    forceTargetPosition = point;
    forceTargetActive = true;
}

bool FollowBehaviour::TargetInView() const
{
    return SeesAlong(sightLine());
}

std::optional<SightLine> FollowBehaviour::sightLine() const
{
    StandingObject* target = targetObject.Get();
    if (!target)
        return std::nullopt;
    Vec3 from = GetTransform()->Position();
    Vec3 to = target->GetTransform()->Position();
    // The range is exclusive and measured between the unraised positions: at the default, a target
    // exactly 20 away is out of view.
    if (glm::length(to - from) >= maxDetectRange)
        return std::nullopt;
    // Both ends rise by half of this unit's own height, whatever the target's, so the line keeps
    // its slope. Without a controller the raise is 0.
    Vec3 raise(0.0f, halfHeightOf(*GetGameObject()), 0.0f);
    return SightLine{from + raise, to + raise, target->GetGameObject(), raycastMask};
}

bool FollowBehaviour::movingWaits() const
{
    return movingObj && movingObj->IsWaiting();
}

bool FollowBehaviour::insideGrid() const
{
    return movingObj && movingObj->InGrid();
}

float FollowBehaviour::distanceTo(const Vec3& point) const
{
    return glm::length(GetTransform()->Position() - point);
}

Vec3 FollowBehaviour::groundDirectionTo(const Vec3& point) const
{
    Vec3 dir = point - GetTransform()->Position();
    dir.y = 0.0f;
    // Normalising a zero length would divide by zero, so a point straight above or below also
    // gives the zero vector.
    return glm::length(dir) > 1e-5f ? glm::normalize(dir) : Vec3(0.0f);
}

void FollowBehaviour::steerTo(const Vec3& point)
{
    if (!movingObj)
        return;
    movingObj->setRunningDirection(groundDirectionTo(point));
    // The direction is set in any case, but speed is added only while the current action is Run or
    // Panic. A unit without an interactive part counts as idle.
    ActionState action =
        monoHolder->interactiveObject ? monoHolder->interactiveObject->CurrentAction() : ActionState::Idle;
    if (action == ActionState::Run || action == ActionState::Panic)
        movingObj->SetAccelerate(true);
}

void FollowBehaviour::face(const Vec3& point)
{
    Vec3 dir = groundDirectionTo(point);
    if (movingObj && dir != Vec3(0.0f))
        movingObj->SetLookDirection(dir);
}

void FollowBehaviour::updateFollow()
{
    State* current = CurrentState();
    StandingObject* target = targetObject.Get();
    if (current == direct.get() && target)
    {
        steerTo(target->GetTransform()->Position());
        // Written only in Direct, so after sight is lost LastPos heads for the place where the
        // target stood in the last steered frame.
        lastKnownPosition = target->GetTransform()->Position();
    }
    else if (current == lastPos.get())
        steerTo(lastKnownPosition);
    else if (current == back.get())
        steerTo(startPosition);
    else if (current == forceTarget.get())
        steerTo(forceTargetPosition);
    else if (current == panic.get())
        steerTo(fleeToPosition);
    else if (current == wait.get())
    {
        if (!shouldWait)
            shouldFollow = true;
        else
        {
            // isWaiting keeps a new routine from starting on each frame spent in Wait.
            if (!isWaiting)
                StartRoutine(WaitForFollow());
            if (target)
                face(target->GetTransform()->Position());
        }
    }
    else if (current == none.get())
    {
        // With shouldFollow down, the next chase has to earn it again in Wait.
        isWaiting = false;
        shouldFollow = false;
        if (movingObj)
            movingObj->SetAccelerate(false);
    }
}

Routine FollowBehaviour::WaitForFollow()
{
    isWaiting = true;
    // At the default maxWaitTime of 4 the hesitation lasts up to 5 seconds, drawn for each unit so
    // that a group doesn't set off at once.
    co_await WaitForSeconds{Random::Global().Range(0.0f, maxWaitTime + 1.0f)};
    shouldFollow = true;
    shouldWait = false;
    isWaiting = false;
    // For up to 5 more seconds shouldWait stays down, and a unit that comes back to Wait in that
    // time follows without hesitating.
    co_await WaitForSeconds{Random::Global().Range(0.0f, 5.0f)};
    shouldWait = true;
}

} // namespace qg
