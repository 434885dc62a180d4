#pragma once

namespace qg
{

class ComponentRegistry;

// Names the enemy parts for template files.
void RegisterEnemyComponents(ComponentRegistry& registry);

} // namespace qg
