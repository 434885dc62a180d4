#pragma once

namespace qg
{

class ComponentRegistry;

// Names the moving body and the grounding parts for template files.
void RegisterMovementComponents(ComponentRegistry& registry);

} // namespace qg
