#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the story and credits screens' component types for their scenes.
void RegisterStoryComponents(ComponentRegistry& registry);

} // namespace qg
