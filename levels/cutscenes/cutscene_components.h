#pragma once

namespace qg
{

class ComponentRegistry;

// The in-level cutscenes.
void RegisterCutsceneComponents(ComponentRegistry& registry);

} // namespace qg
