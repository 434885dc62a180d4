#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the component types of the buttons, the menus and the loading
// screen, so that scene files can name them.
void RegisterScreenComponents(ComponentRegistry& registry);

} // namespace qg
