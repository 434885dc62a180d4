#pragma once

#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/render/backend/render_types.h"

namespace qg::test
{

// The renderer registers its parts when it starts; a headless run has none.
// Whatever an earlier test of the program read without them (a scene
// without its camera) is read again.
inline void UseRenderParts()
{
    ComponentRegistry& registry = ComponentRegistry::Instance();
    if (registry.Has("Camera"))
        return;
    RegisterRenderComponents(registry);
    ResourceStore::Instance().Clear();
}

} // namespace qg::test
