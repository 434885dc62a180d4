#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the statistic screen's component types for its scene.
void RegisterStatisticComponents(ComponentRegistry& registry);

} // namespace qg
