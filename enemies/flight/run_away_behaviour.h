#pragma once

#include "engine/scene/component.h"

namespace qg
{

class FollowBehaviour;
class MovingObject;

// Sends the follow part into its Panic state toward a point far away from the
// hero, for a while.
class RunAwayBehaviour : public Component
{
public:
    void Start() override;
    void OnControllerHit(const ControllerHit& hit) override;

    // Nothing while the unit is frozen or hit; else flees for about duration.
    void StartRunningAway(float duration);
    void StopRunningAway();
    bool IsRunningAway() const { return panicActive; }
    float RunAwayTime() const { return runAwayTime; }

protected:
    // Counts the flight down by the frame time; true while it goes on.
    bool countDown();
    FollowBehaviour* follow = nullptr;
    MovingObject* movingObj = nullptr;
    bool panicActive = false;
    float runAwayTime = 0.0f;

private:
    void takeParts();
};

} // namespace qg
