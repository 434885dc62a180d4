#pragma once

namespace qg
{

class ComponentRegistry;

// The forge's and the chest pick's parts, for the scene and template files.
void RegisterProgressionComponents(ComponentRegistry& registry);

} // namespace qg
