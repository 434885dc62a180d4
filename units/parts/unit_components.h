#pragma once

namespace qg
{

class ComponentRegistry;

// Names the unit parts for template files: part table, action holder,
// bodies, spawner link, icon holder and the grounding parts.
void RegisterUnitComponents(ComponentRegistry& registry);

} // namespace qg
