#pragma once

namespace qg
{

class ComponentRegistry;

// Spikes, falling rocks, their sensor and the thrown-object flight.
void RegisterTrapComponents(ComponentRegistry& registry);

} // namespace qg
