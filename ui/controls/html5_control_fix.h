#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

namespace qg
{

class UiCamera;

// On mobile platforms, has the interface camera send the pointer events
// that buttons using them need.
class HTML5ControlFix : public Component
{
public:
    QG_COMPONENT(HTML5ControlFix)

    Ref<UiCamera> uiCamera;

    void Start() override;
    void RemapReferences(const ObjectMap& map) override { map.Remap(uiCamera); }
};

} // namespace qg
