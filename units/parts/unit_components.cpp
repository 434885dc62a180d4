#include "units/parts/unit_components.h"

#include "engine/assets/component_registry.h"
#include "units/movement/game_object_grounder.h"
#include "units/movement/grounded_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/hero/player_moving_object.h"
#include "units/parts/spawnable.h"
#include "units/parts/sprite_picker.h"

namespace qg
{
namespace
{
template <class T> ComponentRegistry::Builder<T> bodyValues(ComponentRegistry::Builder<T> b)
{
    return b.template Field<float>("gridRadius", &T::gridRadius)
        .template Field<Vec2>("gridRect", &T::gridRect)
        .template Field<bool>("actHeight", &T::actHeight);
}

template <class T> ComponentRegistry::Builder<T> movementValues(ComponentRegistry::Builder<T> b)
{
    return bodyValues(b)
        .template Field<float>("maxBaseSpeed", &T::maxBaseSpeed)
        .template Field<float>("acceleration", &T::acceleration)
        .template Field<float>("deceleration", &T::deceleration)
        .template Field<float>("turnSpeed", &T::turnSpeed)
        .template Field<float>("dashTime", &T::dashTime)
        .template Field<float>("dashDistance", &T::dashDistance)
        .template Field<float>("pushSpeedDecreasePerSec", &T::pushSpeedDecreasePerSec)
        .template Field<bool>("canBePushed", &T::canBePushed)
        .template Field<bool>("canRotateWhileAttacking", &T::canRotateWhileAttacking)
        .template Field<float>("baseSpeedMultiplier", &T::baseSpeedMultiplier)
        .template Field<bool>("blockRotation", &T::blockRotation);
}
} // namespace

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
    registry.Register<GameObjectRotation>("GameObjectRotation").Field("degPerSec", &GameObjectRotation::degPerSec);
    registry.Register<GameObjectGrounder>("GameObjectGrounder")
        .Field("aboveGround", &GameObjectGrounder::aboveGround);
}

} // namespace qg
