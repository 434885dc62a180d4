#pragma once

namespace qg
{

class ComponentRegistry;

// The act IV dark mage, its beam and life part, its dark hands, the fight
// director and the captive dwarfs.
void RegisterDarkMageComponents(ComponentRegistry& registry);

} // namespace qg
