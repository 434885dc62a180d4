#pragma once

#include "units/services/enemy_services.h"

namespace qg
{

// The enemy's follow behaviour: the body it follows and whether its moving
// part re-asks paths to that body when it moves.
class FollowBehaviour : public EnemyFollower
{
public:
    QG_COMPONENT(FollowBehaviour)

    void stopAllMovement() override;
};

} // namespace qg
