#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the level display's root and its notification box, so that
// scene files can name them.
void RegisterDisplayComponents(ComponentRegistry& registry);

} // namespace qg
