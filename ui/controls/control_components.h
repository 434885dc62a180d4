#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the on-screen sticks and the screen-fitting components, so that
// scene files can name them.
void RegisterControlComponents(ComponentRegistry& registry);

} // namespace qg
