#pragma once

#include "engine/core/maths.h"
#include "units/parts/enemy_follower.h"
#include "units/parts/sight_line.h"
#include "units/parts/standing_object.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

namespace qg
{

class MovingObject;
class State;
class StateBridge;

// The movement decisions of a chasing unit: hesitate, steer straight at the
// target, follow a path inside the walkability window, walk to where the
// target was last seen, return home, walk to a forced point, or flee. A second
// machine beside the unit's decision machine, which switches it on and off.
class FollowBehaviour : public EnemyFollower
{
public:
    QG_COMPONENT(FollowBehaviour)
    FollowBehaviour() { followActive = true; }

    static constexpr float targetPositionTolerance = 1.0f;

    void AwakeUnit() override;
    void StartUnit() override;
    // Tests the machine once, then steers by the current state.
    void UpdateUnit() override;

    void actStartPoint();
    // Sets None without its old state's leave handler and stops walking.
    void stopAllMovement() override;
    // Neither None nor Wait.
    bool IsRunning() const;
    bool TargetInView() const;

    StandingObject* Target() const { return targetObject.Get(); }
    void SetTarget(StandingObject* value) { targetObject = value; }
    void SetForceTargetPosition(const Vec3& point);
    const Vec3& ForceTargetPosition() const { return forceTargetPosition; }
    bool ForceTargetActive() const { return forceTargetActive; }
    void SetFleeToPosition(const Vec3& point) { fleeToPosition = point; }
    const Vec3& FleeToPosition() const { return fleeToPosition; }
    bool FollowActive() const { return followActive; }
    void SetFollowActive(bool value) { followActive = value; }
    bool PanicActive() const { return panicActive; }
    void SetPanicActive(bool value) { panicActive = value; }
    const Vec3& StartPosition() const { return startPosition; }
    const Vec3& LastKnownPosition() const { return lastKnownPosition; }

    float maxDetectRange = 20.0f;
    float maxFollowDistance = std::numeric_limits<float>::infinity();
    float maxWaitTime = 4.0f;

    std::shared_ptr<State> none, wait, direct, lastPos, path, back, forceTarget, panic;

protected:
    void onStateChangeHandler(State&) override {}

private:
    bool movingWaits() const;
    bool insideGrid() const;
    // The raised line to the target within maxDetectRange; none without one.
    std::optional<SightLine> sightLine() const;
    float distanceTo(const Vec3& point) const;
    // Unit length on the ground plane; zero on the point itself.
    Vec3 groundDirectionTo(const Vec3& point) const;
    void steerTo(const Vec3& point);
    void face(const Vec3& point);
    void updateFollow();
    Routine WaitForFollow();

    MovingObject* movingObj = nullptr;
    Vec3 startPosition{0.0f};
    Vec3 lastKnownPosition{0.0f};
    Vec3 forceTargetPosition{0.0f};
    bool forceTargetActive = false;
    bool panicActive = false;
    bool shouldFollow = false;
    bool shouldWait = true;
    bool isWaiting = false;
    Vec3 fleeToPosition{0.0f};
    uint32_t raycastMask = ~0u;
};

} // namespace qg
