/*
 * Registers the two tower types under the names used in data and exposes maxDetectRange as their
 * one settable field.
 */
#include "enemies/towers/tower_components.h"

#include "enemies/towers/tower.h"
#include "enemies/towers/tower_behaviour.h"
#include "engine/assets/component_registry.h"

namespace qg
{

void RegisterTowerComponents(ComponentRegistry& registry)
{
    registry.Register<Tower>("Tower");
    registry.Register<TowerBehaviour>("TowerBehaviour")
        .Field("maxDetectRange", &TowerBehaviour::maxDetectRange);
}

} // namespace qg
