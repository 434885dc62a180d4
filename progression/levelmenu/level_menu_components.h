#pragma once

namespace qg
{

class ComponentRegistry;

// Registers the level menu's component types, so that its scene can name them.
void RegisterLevelMenuComponents(ComponentRegistry& registry);

} // namespace qg
