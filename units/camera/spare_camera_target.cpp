#include "units/camera/spare_camera_target.h"

#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/unit_manager.h"

namespace qg
{

MovingObject* HeroMovingPart(const Component& asker)
{
    UnitManager* units = UnitManager::Of(asker);
    Player* hero = units ? units->Hero() : nullptr;
    return hero ? hero->movingObj : nullptr;
}

} // namespace qg
