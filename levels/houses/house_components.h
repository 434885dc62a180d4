#pragma once

namespace qg
{

class ComponentRegistry;

// Names the monster house parts for template files.
void RegisterHouseComponents(ComponentRegistry& registry);

} // namespace qg
