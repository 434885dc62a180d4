/*
 * Finds the hero through the asking part's UnitManager, giving null when the manager, the hero or
 * its MovingObject is missing.
 */
#include "units/camera/spare_camera_target.h"

#include "engine/scene/game_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/unit_manager.h"

namespace qg
{

MovingObject* HeroMovingPart(const Component& asker)
{
    UnitManager* units = UnitManager::Of(asker);
    GameObject* hero = units ? units->HeroObject() : nullptr;
    return hero ? hero->GetComponent<MovingObject>() : nullptr;
}

} // namespace qg
