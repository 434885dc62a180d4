/*
 * Registers the movement parts under the names templates use, together with the fields that
 * templates may set.
 */
#include "units/movement/movement_components.h"

#include "engine/assets/component_registry.h"
#include "units/movement/game_object_grounder.h"
#include "units/movement/grounded_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/unit_values.h"

namespace qg
{

void RegisterMovementComponents(ComponentRegistry& registry)
{
    // The fields of this one are not listed here; its registration is handed to movementValues,
    // while the others bind theirs directly.
    movementValues(registry.Register<MovingObject>("MovingObject"));
    registry.Register<GroundedObject>("GroundedObject");
    registry.Register<GameObjectRotation>("GameObjectRotation")
        .Field("degPerSec", &GameObjectRotation::degPerSec);
    registry.Register<GameObjectGrounder>("GameObjectGrounder")
        .Field("aboveGround", &GameObjectGrounder::aboveGround);
}

} // namespace qg
