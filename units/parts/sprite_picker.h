#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace qg
{

class UiAtlas;

// A unit's icon: health bar portraits, buff and pick-up icons read it.
class SpritePicker : public Component
{
public:
    QG_COMPONENT(SpritePicker)

    std::shared_ptr<UiAtlas> atlas;
    std::string spriteName;
};

} // namespace qg
