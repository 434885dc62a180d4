#include "units/camera/spare_camera_target.h"

#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/unit_manager.h"

namespace qg
{

MovingObject* HeroMovingPart()
{
    UnitManager* units = UnitManager::Active();
    Player* hero = units ? units->Hero() : nullptr;
    return hero ? hero->movingObj : nullptr;
}

} // namespace qg
