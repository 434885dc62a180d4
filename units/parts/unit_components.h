#pragma once

namespace qg
{

class ComponentRegistry;

// Names the unit parts for template files: part table, action holder,
// body, spawner link and icon holder.
void RegisterUnitComponents(ComponentRegistry& registry);

} // namespace qg
