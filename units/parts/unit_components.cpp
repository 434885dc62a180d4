#include "units/parts/unit_components.h"

#include "engine/assets/component_registry.h"
#include "units/hero/player_moving_object.h"
#include "units/movement/game_object_grounder.h"
#include "units/movement/grounded_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/spawnable.h"
#include "units/parts/sprite_picker.h"
#include "units/parts/unit_values.h"

namespace qg
{

void RegisterUnitComponents(ComponentRegistry& registry)
{
    registry.Register<MonoHolder>("MonoHolder");
    registry.Register<InteractiveObject>("InteractiveObject");
    bodyValues(registry.Register<StandingObject>("StandingObject"));
    movementValues(registry.Register<MovingObject>("MovingObject"));
    movementValues(registry.Register<PlayerMovingObject>("PlayerMovingObject"));
    registry.Register<Spawnable>("Spawnable");
    registry.Register<SpritePicker>("SpritePicker").Field("spriteName", &SpritePicker::spriteName);
    registry.Register<GroundedObject>("GroundedObject");
    registry.Register<GameObjectRotation>("GameObjectRotation")
        .Field("degPerSec", &GameObjectRotation::degPerSec);
    registry.Register<GameObjectGrounder>("GameObjectGrounder")
        .Field("aboveGround", &GameObjectGrounder::aboveGround);
}

} // namespace qg
