/*
 * Registers each part class under the name that template files use, together with the values a
 * template may set on it.
 */
#include "units/parts/unit_components.h"

#include "engine/assets/component_registry.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/spawnable.h"
#include "units/parts/sprite_picker.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_values.h"

namespace qg
{

void RegisterUnitComponents(ComponentRegistry& registry)
{
    registry.Register<MonoHolder>("MonoHolder");
    registry.Register<InteractiveObject>("InteractiveObject");
    // bodyValues adds the body's fields to the builder, the same list that movementValues starts
    // from.
    bodyValues(registry.Register<StandingObject>("StandingObject"));
    registry.Register<Spawnable>("Spawnable");
    registry.Register<SpritePicker>("SpritePicker").Field("spriteName", &SpritePicker::spriteName);
}

} // namespace qg
