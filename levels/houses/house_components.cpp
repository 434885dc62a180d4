/*
 * Makes both parts known to the registry and exposes two numbers of the behaviour, so data can
 * replace the defaults of 10 and 0.3.
 */
#include "levels/houses/house_components.h"

#include "engine/assets/component_registry.h"
#include "levels/houses/house.h"
#include "levels/houses/house_behaviour.h"

namespace qg
{

void RegisterHouseComponents(ComponentRegistry& registry)
{
    registry.Register<House>("House");
    registry.Register<HouseBehaviour>("HouseBehaviour")
        .Field("activeDistance", &HouseBehaviour::activeDistance)
        .Field("destroyedColliderRadius", &HouseBehaviour::destroyedColliderRadius);
}

} // namespace qg
