#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the tutorial panel and the stick lesson's zone, so that scene
// and template files can name them.
void RegisterTutorialComponents(ComponentRegistry& registry);

} // namespace qg
