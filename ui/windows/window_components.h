#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the windows (pause, quit, options, help) and the language
// picker for the scenes.
void RegisterWindowComponents(ComponentRegistry& registry);

} // namespace qg
