#pragma once

namespace qg
{

class ComponentRegistry;

// The interface components under the names scene and template files use.
void RegisterUiComponents(ComponentRegistry& registry);

} // namespace qg
