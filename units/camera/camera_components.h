#pragma once

namespace qg
{

class ComponentRegistry;

// Names the spare camera rigs for scene and template files.
void RegisterCameraComponents(ComponentRegistry& registry);

} // namespace qg
