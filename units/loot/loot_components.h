#pragma once

namespace qg
{

class ComponentRegistry;

// The loot, pick-up and breakable parts with their template values.
void RegisterLootComponents(ComponentRegistry& registry);

} // namespace qg
