#pragma once

namespace qg
{

class ComponentRegistry;

// The enemy parts that templates name.
void RegisterEnemyComponents(ComponentRegistry& registry);

} // namespace qg
