/*
 * Keeps the state that a walking unit's update steps share. Public calls mostly just set this
 * state, such as a direction, a push or a wait, and the next UpdateUnit acts on it. Walk direction
 * and look direction are separate, so a pushed unit can slide one way while its model faces
 * another. A running push takes precedence: speed changes, path following and stopWalking hold
 * back until it has died down.
 */
#pragma once

#include "engine/core/handle.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "world/grid/path.h"

#include <atomic>
#include <memory>

namespace qg
{

class Attackable;
class ClipPlayer;
class PathRequest;
class Pathfinder;

// The body of a unit that walks: speed with acceleration and deceleration, a
// dash at fixed speed, push-back with decay, turning of the model on the
// slope, waiting after collisions and walking along solved paths.
class MovingObject : public StandingObject, public HeldPart
{
public:
    // Only Path lets the path step choose the direction; Direction leaves it to
    // setRunningDirection, and stopWalking returns to None.
    enum class WalkType
    {
        None = 0,
        Path = 1,
        Direction = 2
    };

    static constexpr float dashPushBackPower = 8.0f;
    static constexpr float minRunningSpeed = 1.0f;
    static constexpr float maxDistanceBeforeUpdatingPath = 1.0f;
    // Used both after running into another unit and after a path that could not be walked.
    static constexpr float maxWaitingTime = 0.3f;

    MovingObject() = default;
    MovingObject(const MovingObject& other);
    QG_COMPONENT(MovingObject)
    void TakeSlot(MonoHolder& table) override;

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;
    // For a dead enemy: it slides out its push and stays on the ground.
    void UpdateDeadUnit();
    bool tileIsFreeCondition(const Tile& tile) const override;
    ActionState GetCurAction() const override;
    virtual void HandleFootstep() {}

    void InitNewAttackTarget(StandingObject* newTarget);
    void InitNewWalkTarget(const Vec3& targetPos);
    void stopWalking();
    void setRunningDirection(const Vec3& newWalkDir);
    void pushBack(const Transform& source, float power);
    void pushBack(const Vec3& dir, float power);
    void SetStepForeward(bool value);
    // Copies the look once; a later change of the look does not steer the walk.
    void walkInLookDirection() { currentWalkDirection = currentLookDirection; }
    void actDashSpeed();
    // Replaces the time left, not adding to it. It does not stop the unit by itself, and setting 0
    // ends a wait without the new path request that normally follows.
    void WaitFor(float timeAmount) { waitingTime = timeAmount; }
    void FaceToAutoFollowTarget() {}

    // A dash or a push above the threshold counts as running too, since both go through
    // currentSpeed. A speed of exactly 1 does not.
    bool IsRunning() const { return currentSpeed > minRunningSpeed && !isStepping; }
    bool IsStepping() const { return isStepping; }
    bool IsWaiting() const { return waitingTime > 0.0f; }
    bool IsPushed() const { return pushSpeed > 0.0f; }
    const Vec3& CurrentDirection() const { return currentWalkDirection; }
    const Vec3& LookDirection() const { return currentLookDirection; }
    // Turning uses only the heading, but the length matters once the look becomes the walk
    // direction, so pass a unit vector.
    void SetLookDirection(const Vec3& value) { currentLookDirection = value; }
    float CurrentWorldRotation() const;
    StandingObject* Target() const { return target.Get(); }
    MovingObject* LastCollidedObj() const { return lastCollidedObj.Get(); }
    bool Accelerate() const { return accelerate; }
    void SetAccelerate(bool value) { accelerate = value; }
    float BaseSpeedMultiplier() const { return baseSpeedMultiplier; }
    // Also the animation part's movement speed.
    void SetBaseSpeedMultiplier(float value);
    float DashTimeMultiplier() const { return dashTimeMultiplier; }
    void SetDashTimeMultiplier(float value) { dashTimeMultiplier = value; }
    bool BlockRotation() const { return blockRotation; }
    void SetBlockRotation(bool value) { blockRotation = value; }
    // Takes the model's heading as its own, so that turning goes on from there.
    void KeepModelHeading();
    float CurrentSpeed() const { return currentSpeed; }
    WalkType CurrentWalkType() const { return currentWalkType; }
    const Path& CurrentPath() const { return currentPath; }
    int CurPathIndex() const { return curPathIndex; }
    bool HasCollidedObj() const { return hasCollidedObj; }
    float WaitingTime() const { return waitingTime; }
    float PushSpeed() const { return pushSpeed; }
    const std::shared_ptr<PathRequest>& CurrentRequest() const { return currentRequest; }

    void OnControllerHit(const ControllerHit& hit) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other, float stepSeconds) override;

    float maxBaseSpeed = 5.0f;
    float acceleration = 25.0f;
    float deceleration = 35.0f;
    // A rate at which the remaining angle closes, not degrees per second.
    float turnSpeed = 14.0f;
    float dashTime = 0.5f;
    float dashDistance = 10.0f;
    float pushSpeedDecreasePerSec = 50.0f;
    bool canBePushed = true;
    bool canRotateWhileAttacking = true;
    float baseSpeedMultiplier = 1.0f;
    // Divides the dash time, so larger values make the dash shorter and faster over the same
    // distance.
    float dashTimeMultiplier = 1.0f;
    // Also keeps StartUnit from choosing a random look.
    bool blockRotation = false;

protected:
    float curRotInDeg = 0.0f;
    float currentSpeed = 0.0f;
    bool accelerate = false;
    bool isStepping = false;
    float waitingTime = 0.0f;
    // Multiplied by currentSpeed to get the movement, so a length other than 1 changes the real
    // speed.
    Vec3 currentWalkDirection{0.0f, 0.0f, 1.0f};
    Vec3 currentLookDirection{0.0f, 0.0f, 1.0f};
    Path currentPath;
    // The waypoint being walked to. It can equal the number of waypoints, so it is checked before
    // use.
    int curPathIndex = 0;
    Ref<StandingObject> target;
    // Where the target stood at the last path request, not where it stands now.
    Vec3 lastTargetPos{0.0f};
    Ref<MovingObject> lastCollidedObj;
    WalkType currentWalkType = WalkType::None;
    // Any value above 0 means the unit is being pushed.
    float pushSpeed = 0.0f;
    // Null while no answer is awaited.
    std::shared_ptr<PathRequest> currentRequest;

private:
    void waitStep(float dt);
    void pushStep(float dt);
    void speedStep(float dt);
    // Dash distance over the dash time; 0 for a dash time of 0.
    float dashSpeed() const;
    void turnStep(float dt);
    void positionStep(float dt);
    void pathStep();
    void startPath();
    bool mayAskPath() const;
    void askPath(const Vec2& endCell);
    void withdrawRequest();
    void clearCollided();
    void handleContact(GameObject* other, bool staying);
    ClipPlayer* clips() const;
    Pathfinder* pathfinder() const;

    // What the free-tile condition reads of this unit.
    std::atomic<bool> hasTarget{false};
    // This id and the flag above mirror target and have to change with it. Each is atomic by
    // itself, but the two are not updated as one.
    std::atomic<int> targetId{-1};
    std::atomic<bool> hasCollidedObj{false};
    std::atomic<int> lastCollidedId{-1};
};

} // namespace qg
