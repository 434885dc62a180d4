#include "enemies/follow_behaviour.h"

#include "engine/scene/game_object.h"
#include "units/movement/moving_object.h"

namespace qg
{

void FollowBehaviour::stopAllMovement()
{
    if (MovingObject* moving = GetComponent<MovingObject>())
        moving->stopWalking();
}

} // namespace qg
