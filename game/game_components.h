#pragma once

namespace qg
{

class ComponentRegistry;
class ResourceStore;

// Registers the game's component types and resource kinds, so that scene and
// template files can name them.
void RegisterGameComponents(ComponentRegistry& registry);
void RegisterGameResources(ResourceStore& store);

} // namespace qg
