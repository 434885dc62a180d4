#pragma once

namespace qg
{

class ComponentRegistry;

// Names the developer tools for scene files.
void RegisterDevtoolsComponents(ComponentRegistry& registry);

} // namespace qg
