/*
 * Registers the prop components by name and ties two members of Thorns to the field names
 * "SectionId" and "fountainPole", the second as a reference to another object's component.
 */
#include "enemies/props/prop_components.h"

#include "enemies/bosses/fountain_pole.h"
#include "enemies/props/dood_ad.h"
#include "enemies/props/thorns.h"
#include "enemies/props/thorns_behaviour.h"
#include "engine/assets/component_registry.h"

namespace qg
{

void RegisterPropComponents(ComponentRegistry& registry)
{
    registry.Register<Thorns>("Thorns")
        .Field("SectionId", &Thorns::sectionId)
        .Reference("fountainPole", &Thorns::fountainPole);
    registry.Register<ThornsBehaviour>("ThornsBehaviour");
    registry.Register<DoodAd>("DoodAd");
}

} // namespace qg
