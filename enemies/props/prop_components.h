#pragma once

namespace qg
{

class ComponentRegistry;

// Thorn plants and grid-blocking props.
void RegisterPropComponents(ComponentRegistry& registry);

} // namespace qg
