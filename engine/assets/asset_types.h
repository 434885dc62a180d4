#pragma once

namespace qg
{

class ResourceStore;
class ComponentRegistry;

// Registers the resources this module reads: templates (templates/*.xml),
// scenes (scenes/*.xml) and images (*.png, *.jpg, with a drawn stand-in).
// ResourceStore::Instance() has them from the start; other stores (tests)
// call this themselves.
void RegisterAssetTypes(ResourceStore& store, const ComponentRegistry& registry);

} // namespace qg
