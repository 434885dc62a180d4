#pragma once

#include "engine/core/handle.h"
#include "units/parts/unit_behaviour.h"

namespace qg
{

class StandingObject;

// The enemy's follow behaviour: the body it follows and whether its moving
// part re-asks paths to that body when it moves.
class EnemyFollower : public UnitBehaviour
{
public:
    Ref<StandingObject> targetObject;
    bool followActive = false;

    // Stops the moving part's walking.
    virtual void stopAllMovement() = 0;
};

} // namespace qg
