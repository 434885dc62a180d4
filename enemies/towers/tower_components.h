#pragma once

namespace qg
{

class ComponentRegistry;

// Names the tower parts for template files.
void RegisterTowerComponents(ComponentRegistry& registry);

} // namespace qg
