#pragma once

namespace qg
{

class ComponentRegistry;

// The buff part with its <SourceBuff> definitions, buff areas and the buff
// visuals, with their template values.
void RegisterBuffComponents(ComponentRegistry& registry);

} // namespace qg
