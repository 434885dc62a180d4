#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qg
{

class StandingObject;

// The enemy's follow behaviour: the body it follows and whether its moving
// part re-asks paths to that body when it moves.
class FollowBehaviour : public Component
{
public:
    QG_COMPONENT(FollowBehaviour)

    // Stops the moving part's walking.
    void stopAllMovement();

    Ref<StandingObject> targetObject;
    bool followActive = false;
};

} // namespace qg
