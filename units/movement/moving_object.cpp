/*
 * Moves a walking unit frame by frame. UpdateUnit runs a fixed chain of steps for waiting, push,
 * speed, turning, position and path, and they share the speed, the walk and look directions and
 * the current path. Paths are not solved on the spot: askPath files a request and pathStep
 * collects the answer in a later frame. Contacts feed back into the chain, since a unit that runs
 * into another stops, waits, and waitStep then asks for a way again.
 */
#include "units/movement/moving_object.h"

#include "core/context/scope.h"
#include "core/records/statistic.h"
#include "core/sound/moving_audio.h"
#include "engine/anim/clip_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/combat/attackable.h"
#include "units/movement/animated_object.h"
#include "units/parts/enemy_follower.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_buffs.h"
#include "world/grid/grid_manager.h"
#include "world/grid/path_request.h"
#include "world/grid/pathfinder.h"
#include "world/services/level_driver.h"
#include "world/terrain/terrain_manager.h"

#include <cmath>

namespace qg
{

// A copy keeps the settings and starts without run-time state.
MovingObject::MovingObject(const MovingObject& other)
    : StandingObject(other), maxBaseSpeed(other.maxBaseSpeed), acceleration(other.acceleration),
      deceleration(other.deceleration), turnSpeed(other.turnSpeed), dashTime(other.dashTime),
      dashDistance(other.dashDistance), pushSpeedDecreasePerSec(other.pushSpeedDecreasePerSec),
      canBePushed(other.canBePushed), canRotateWhileAttacking(other.canRotateWhileAttacking),
      baseSpeedMultiplier(other.baseSpeedMultiplier), dashTimeMultiplier(other.dashTimeMultiplier),
      blockRotation(other.blockRotation)
{
}

void MovingObject::AwakeUnit()
{
    StandingObject::AwakeUnit();
    currentPath = Path();
    currentWalkType = WalkType::None;
    // The unit's running loop follows this part's speed.
    if (MovingAudio* audio = GetGameObject()->GetComponent<MovingAudio>(); audio && !audio->movingObj)
        audio->movingObj = [self = Ref<MovingObject>(this)]
        {
            // The audio part reaches this unit through a Ref and gets a default Movement once that
            // yields null, so the callback does not depend on the unit's lifetime.
            const MovingObject* moving = self.Get();
            return moving ? MovingAudio::Movement{moving->currentSpeed, moving->isStepping}
                          : MovingAudio::Movement{};
        };
}

void MovingObject::StartUnit()
{
    StandingObject::StartUnit();
    if (!blockRotation)
    {
        Random& rng = Random::Global();
        float x = rng.Range(-1.0f, 1.0f);
        float z = rng.Range(-1.0f, 1.0f);
        currentLookDirection = Vec3(x, 0.0f, z);
        // One step only begins the turn towards the random look; the following frames finish it.
        turnStep(Time::DeltaTime());
    }
    if (dashTime <= 0.0f)
        LogWarning(GetGameObject()->Name() + " has a dash time of " + std::to_string(dashTime) +
                   ": its dashes do not move it");
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        anim->SetMovementAnimationSpeed(baseSpeedMultiplier);
}

void MovingObject::SetBaseSpeedMultiplier(float value)
{
    baseSpeedMultiplier = value;
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        anim->SetMovementAnimationSpeed(value);
}

float MovingObject::dashSpeed() const
{
    // The multiplier shortens the dash: 10 units in 0.5 seconds give a speed of 20, and a
    // multiplier of 2 cuts the time to 0.25 seconds and gives 40. A multiplier of 0 gives speed 0
    // instead of a division by zero.
    float duration = dashTimeMultiplier != 0.0f ? dashTime / dashTimeMultiplier : 0.0f;
    return duration > 0.0f ? dashDistance / duration : 0.0f;
}

Pathfinder* MovingObject::pathfinder() const
{
    return Pathfinder::Of(*this);
}

ClipPlayer* MovingObject::clips() const
{
    Transform* model = monoHolder ? monoHolder->ModelTransform() : nullptr;
    // Without a model the search starts at the unit's own object.
    GameObject* holder = model ? model->GetGameObject() : GetGameObject();
    return holder->GetComponentInChildren<ClipPlayer>();
}

ActionState MovingObject::GetCurAction() const
{
    const InteractiveObject* io = monoHolder ? monoHolder->interactiveObject.Get() : nullptr;
    // Relaxed order yields the action value alone; it says nothing about other data written around
    // the same time.
    return io ? io->currentAction.load(std::memory_order_relaxed) : ActionState::Idle;
}

void MovingObject::UpdateUnit()
{
    float dt = Time::DeltaTime();
    UpdateGridPos();
    if (StandingObject* t = target.Get())
    {
        EnemyFollower* follow = monoHolder ? monoHolder->followBehaviour.Get() : nullptr;
        // The distance is taken from where the target stood when the path was last asked for, so a
        // new request goes out only after more than 1 unit of movement, not in each frame. It
        // applies only while the follower is active.
        if (glm::length(t->GetTransform()->Position() - lastTargetPos) > maxDistanceBeforeUpdatingPath &&
            follow && follow->followActive)
            InitNewAttackTarget(t);
    }
    waitStep(dt);
    pushStep(dt);
    // pushStep has just set currentSpeed to the push speed, and speedStep would overwrite it.
    if (!IsPushed())
        speedStep(dt);
    turnStep(dt);
    positionStep(dt);
    // Runs after the position step, so a direction chosen here moves the unit from the next frame
    // on.
    pathStep();
}

void MovingObject::UpdateDeadUnit()
{
    float dt = Time::DeltaTime();
    // Clears any walking speed left from life; pushStep puts a speed back only while a push is
    // still running.
    currentSpeed = 0.0f;
    pushStep(dt);
    positionStep(dt);
}

void MovingObject::waitStep(float dt)
{
    if (waitingTime <= 0.0f)
        return;
    waitingTime -= dt;
    // What follows runs once, in the frame in which the time runs out. A timer that is already 0
    // has left above.
    if (waitingTime > 0.0f)
        return;
    waitingTime = 0.0f;
    if (StandingObject* t = target.Get())
        InitNewAttackTarget(t);
    else if (currentPath.smoothedWaypoints.size() > 1)
        InitNewWalkTarget(currentPath.smoothedWaypoints.back());
    // From here on tileIsFreeCondition no longer refuses tiles on account of the unit that was run
    // into.
    clearCollided();
}

void MovingObject::pushStep(float dt)
{
    if (pushSpeed <= 0.0f)
        return;
    // A push of 8 with a decrease of 50 per second lasts 0.16 seconds. The lower limit of 0
    // matters because IsPushed tests for a speed above 0.
    pushSpeed = std::max(pushSpeed - pushSpeedDecreasePerSec * dt, 0.0f);
    currentSpeed = pushSpeed;
    if (pushSpeed != 0.0f)
        return;
    if (StandingObject* t = target.Get())
    {
        InitNewAttackTarget(t);
        float rest = 0.0f;
        if (ClipPlayer* player = clips())
            if (const ClipState* hit = player->GetState("hit"))
                rest = hit->Length() - hit->Time();
        // The unit waits out the rest of its hit clip: 0.2 seconds left give a wait of 0.3.
        // Without such a clip it waits 0.1 seconds. When the wait ends, waitStep asks for the path
        // once more, from where the unit then stands.
        waitingTime = rest + 0.1f;
    }
}

void MovingObject::speedStep(float dt)
{
    // Tested before the dash, so dash speed applies only while accelerate and isStepping are both
    // false. The cap also cuts a higher speed at once: coming from 20, the next step yields at
    // most 5 with the default values.
    if (accelerate || isStepping)
        currentSpeed = std::min(currentSpeed + acceleration * dt, maxBaseSpeed * baseSpeedMultiplier);
    else if (GetCurAction() == ActionState::Dash)
        currentSpeed = dashSpeed();
    else
        currentSpeed = std::max(currentSpeed - deceleration * dt, 0.0f);
}

void MovingObject::turnStep(float dt)
{
    if (blockRotation)
        return;
    if (monoHolder && monoHolder->buffs && monoHolder->buffs->IsFrostBound())
        return;
    if (GetCurAction() == ActionState::Attack && !canRotateWhileAttacking)
        return;
    Transform* model = monoHolder ? monoHolder->ModelTransform() : nullptr;
    if (!model)
        return;
    const Vec3& look = currentLookDirection;
    // Yaw 0 looks along +z and 90 along +x: for a look of (1, 0, 0) the arc tangent gives 180,
    // less 90 is 90.
    float targetYaw = std::atan2(look.z, -look.x) * (180.0f / glm::pi<float>()) - 90.0f;
    // This is a share of the remaining angle, not a number of degrees: a turnSpeed of 14 over 0.02
    // seconds closes 28 percent of it. The cap at 1 keeps a long frame from turning past the
    // target.
    float t = std::min(turnSpeed * dt, 1.0f);
    curRotInDeg += DeltaAngle(curRotInDeg, targetYaw) * t;
    Vec3 normal = TerrainManager::Of(ScopeOf(*this)).NormalAt(trans->Position());
    if (glm::length(normal) < 1e-5f)
        normal = Vec3(0.0f, 1.0f, 0.0f);
    normal = glm::normalize(normal);
    Quat lean(1.0f, 0.0f, 0.0f, 0.0f);
    Vec3 axis = glm::cross(Vec3(0.0f, 1.0f, 0.0f), normal);
    // On level ground the cross product is zero and cannot be normalised, so the lean stays the
    // identity rotation.
    if (glm::length(axis) > 1e-6f)
        lean = glm::angleAxis(std::acos(glm::clamp(normal.y, -1.0f, 1.0f)), glm::normalize(axis));
    // The right-hand factor acts first: the model is tilted from upright onto the slope's normal
    // and then turned about that normal, which leaves the tilt intact.
    model->SetRotation(glm::angleAxis(glm::radians(curRotInDeg), normal) * lean);
}

void MovingObject::positionStep(float dt)
{
    CharacterController* controller = monoHolder ? monoHolder->characterController.Get() : nullptr;
    if (!controller)
        return;
    Vec3 before = trans->Position();
    controller->Move(currentWalkDirection * currentSpeed * dt);
    Vec3 after = trans->Position();
    // Read after the move, because the controller may have ended somewhere other than where the
    // step aimed. The terrain height replaces whatever height the controller left.
    after.y = TerrainManager::Of(ScopeOf(*this)).HeightAt(after);
    trans->SetPosition(after);
    // monoHolder cannot be null here, since the controller came from it. Only the player's
    // movement is counted, measured after the height was set, so climbing adds to it.
    if (monoHolder->player)
        if (auto running = ScopeOf(*this).Find<LevelDriver>())
            if (Statistic* stat = running->LevelStatistic())
                stat->movedDistance += glm::length(after - before);
}

void MovingObject::pathStep()
{
    // Until the answer arrives the unit keeps following its old path. Without a path finder the
    // request stays pending.
    if (currentRequest)
        if (Pathfinder* finder = pathfinder())
        {
            Path solved;
            if (finder->TryGetSolvedPath(currentRequest, solved))
            {
                currentPath = std::move(solved);
                finder->RemoveRequest(currentRequest);
                currentRequest.reset();
                startPath();
            }
        }
    std::vector<Vec3>& waypoints = currentPath.smoothedWaypoints;
    // A push owns the walk direction while it lasts, and a unit steered by setRunningDirection
    // must not be pulled back to a path.
    if (IsPushed() || currentWalkType != WalkType::Path || waypoints.empty() ||
        curPathIndex >= int(waypoints.size()))
        return;
    Vec3 position = trans->Position();
    Vec3 toWaypoint = waypoints[size_t(curPathIndex)] - position;
    float distance = glm::length(toWaypoint);
    // Exactly on the waypoint there is no direction to compute, so the old one stays.
    if (distance > 0.0f)
    {
        currentWalkDirection = toWaypoint / distance;
        currentLookDirection = currentWalkDirection;
    }
    if (distance >= 0.1f)
        return;
    ++curPathIndex;
    if (curPathIndex < int(waypoints.size()))
        return;
    if (StandingObject* t = target.Get())
        waypoints.push_back(t->GetTransform()->Position());
    else
    {
        LogWarning("no target");
        stopWalking();
    }
}

void MovingObject::startPath()
{
    // Walking starts at waypoint 1, so a path needs at least two. On failure the unit halts and
    // waits; if it has a target, the end of the wait asks again.
    if (!currentPath.targetFound || currentPath.smoothedWaypoints.size() <= 1)
    {
        waitingTime = maxWaitingTime;
        if (EnemyFollower* follow = monoHolder ? monoHolder->followBehaviour.Get() : nullptr)
            follow->stopAllMovement();
        else
            stopWalking();
        return;
    }
    // The path is kept, but a unit that is not in its run action does not start walking it.
    if (GetCurAction() != ActionState::Run)
        return;
    curPathIndex = 1;
    currentWalkType = WalkType::Path;
    accelerate = true;
}

bool MovingObject::mayAskPath() const
{
    // askPath uses the path finder without testing it, so this has to be checked before each call.
    return InGrid() && pathfinder();
}

void MovingObject::withdrawRequest()
{
    if (!currentRequest)
        return;
    if (Pathfinder* finder = pathfinder())
        finder->RemoveRequest(currentRequest);
    currentRequest.reset();
}

void MovingObject::askPath(const Vec2& endCell)
{
    // Keeps one request per unit; the path finder would otherwise still hold the old one after the
    // pointer is replaced.
    withdrawRequest();
    currentRequest = std::make_shared<PathRequest>(gridPos, endCell, this);
    pathfinder()->AddRequest(currentRequest);
}

void MovingObject::InitNewAttackTarget(StandingObject* newTarget)
{
    // A refused call changes nothing: the old target and any pending request remain.
    if (!newTarget || !mayAskPath())
        return;
    target = newTarget;
    // The id and the flag are set before the request is filed, because tileIsFreeCondition reads
    // them to let the path end on the target's tile.
    targetId = newTarget->Id();
    hasTarget = true;
    lastTargetPos = newTarget->GetTransform()->Position();
    askPath(newTarget->GridPos());
    if (EnemyFollower* follow = monoHolder ? monoHolder->followBehaviour.Get() : nullptr)
        follow->followActive = true;
}

void MovingObject::InitNewWalkTarget(const Vec3& targetPos)
{
    if (!mayAskPath())
        return;
    // With the target gone, its tile loses its exemption, and waitStep and pathStep no longer fall
    // back on it.
    target = nullptr;
    hasTarget = false;
    targetId = -1;
    askPath(GridManager::WorldToGridInt(targetPos));
}

void MovingObject::stopWalking()
{
    // A push moves the unit through the same speed and direction fields, so clearing them now
    // would end it early. A pending path request is not withdrawn here.
    if (IsPushed())
        return;
    currentWalkType = WalkType::None;
    currentPath = Path();
    accelerate = false;
    currentWalkDirection = Vec3(0.0f);
    currentSpeed = 0.0f;
}

void MovingObject::setRunningDirection(const Vec3& newWalkDir)
{
    // A zero input keeps the last heading; the call does not stop the unit.
    if (newWalkDir == Vec3(0.0f))
        return;
    // Only the direction is set here; speed still depends on the accelerate flag.
    currentWalkDirection = newWalkDir;
    currentLookDirection = newWalkDir;
    currentWalkType = WalkType::Direction;
}

void MovingObject::pushBack(const Transform& source, float power)
{
    Vec3 dir = trans->Position() - source.Position();
    // Only the horizontal part counts, so a source above or below does not weaken the push.
    dir.y = 0.0f;
    float length = glm::length(dir);
    // A source on the unit's own spot pushes it along its look.
    pushBack(length > 1e-5f ? dir / length : currentLookDirection, power);
}

void MovingObject::pushBack(const Vec3& dir, float power)
{
    // A new push replaces the running one, not adding to it. With the default decrease a power of
    // 8 carries a unit about 0.64 units.
    if (!canBePushed)
        return;
    isStepping = false;
    pushSpeed = power;
    currentSpeed = power;
    currentWalkDirection = dir;
    accelerate = false;
}

void MovingObject::SetStepForeward(bool value)
{
    isStepping = value;
    // During a push the direction belongs to the push, so only the flag changes.
    if (!IsPushed())
        currentWalkDirection = currentLookDirection;
}

void MovingObject::actDashSpeed()
{
    if (AnimatedObject* anim = monoHolder ? monoHolder->animatedObject.Get() : nullptr)
        if (ClipState* dash = anim->GetAni("dash"); dash && dashTime > 0.0f)
            dash->SetSpeed(1.0f / dashTime);
}

void MovingObject::KeepModelHeading()
{
    Transform* model = monoHolder ? monoHolder->ModelTransform() : nullptr;
    if (!model)
        return;
    curRotInDeg = YawOf(model->Forward());
    // The look has to follow the heading, or the next turnStep would turn the model back to the
    // old look.
    currentLookDirection = YawToDirection(curRotInDeg);
}

float MovingObject::CurrentWorldRotation() const
{
    Transform* model = monoHolder ? monoHolder->ModelTransform() : nullptr;
    return model ? Repeat360(YawOf(model->Forward())) : curRotInDeg;
}

void MovingObject::clearCollided()
{
    lastCollidedObj = nullptr;
    hasCollidedObj = false;
    lastCollidedId = -1;
}

bool MovingObject::tileIsFreeCondition(const Tile& tile) const
{
    if (tile.permaBlocked)
        return false;
    // Tested before the target, so a tile held by the unit just run into is refused even if that
    // unit is the target.
    if (hasCollidedObj.load() && tile.blockedById == lastCollidedId.load())
        return false;
    if (hasTarget.load() && tile.blockedById == targetId.load())
        return true;
    // Asked on the main thread only (the path finder judges tiles when it
    // hands a request over), so the blocker is alive.
    return tile.blockedBy && tile.blockedBy->IsInRunAction();
}

void MovingObject::OnControllerHit(const ControllerHit& hit)
{
    handleContact(hit.Object(), false);
}

void MovingObject::OnTriggerEnter(Collider& other)
{
    handleContact(other.GetGameObject(), false);
}

void MovingObject::OnTriggerStay(Collider& other, float)
{
    handleContact(other.GetGameObject(), true);
}

void MovingObject::handleContact(GameObject* other, bool staying)
{
    if (!other || other == GetGameObject())
        return;
    MovingObject* otherMover = other->GetComponent<MovingObject>();
    if (!otherMover)
        return;
    ActionState action = GetCurAction();
    // A dash pushes units on staying contacts as well as on first ones, and returns before the
    // collision handling, so the dashing unit does not stop.
    if (action == ActionState::Dash)
    {
        Attackable* life = other->GetComponent<Attackable>();
        if (life && otherMover->canBePushed)
        {
            otherMover->pushBack(*trans, dashPushBackPower);
            life->playHitAni(true);
        }
        return;
    }
    // For a running unit only the first contact counts; otherwise a lasting touch would restart
    // the wait again and again.
    if (staying || action != ActionState::Run)
        return;
    const std::vector<Vec3>& waypoints = currentPath.smoothedWaypoints;
    StandingObject* t = target.Get();
    // Touching the target itself is no obstacle, and without a current waypoint there is no course
    // to compare with.
    if (waypoints.empty() || (t && t->GetGameObject() == other) || curPathIndex < 0 ||
        curPathIndex >= int(waypoints.size()))
        return;
    Vec3 position = trans->Position();
    Vec3 toWaypoint = waypoints[size_t(curPathIndex)] - position;
    Vec3 toOther = other->GetTransform().Position() - position;
    if (glm::length(toWaypoint) < 1e-5f || glm::length(toOther) < 1e-5f)
        return;
    // Only something ahead stops the unit: at 45 degrees off the course the cosine is about 0.71
    // and counts, at 90 degrees or more it is 0 or less and is ignored.
    float cosine = glm::dot(glm::normalize(toWaypoint), glm::normalize(toOther));
    if (cosine <= 0.0f)
        return;
    lastCollidedObj = otherMover;
    lastCollidedId = otherMover->Id();
    hasCollidedObj = true;
    // The wait is what later triggers the new request; stopWalking alone would leave the unit
    // standing.
    WaitFor(maxWaitingTime);
    stopWalking();
}

void MovingObject::TakeSlot(MonoHolder& table)
{
    MonoHolder::Take(table.movingObject, *this);
}

} // namespace qg
