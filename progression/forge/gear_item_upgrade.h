#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <functional>

namespace qg
{

class ButtonHandler;
class UiSprite;

// The token of a piece's upgrade level with the button of its next step:
// copper, silver, then gold; none at the top level. A click on the button
// selects the token.
class GearItemUpgrade : public Component
{
public:
    QG_COMPONENT(GearItemUpgrade)

    std::function<void(GearItemUpgrade&)> OnSelect;
    Ref<UiSprite> token;
    Ref<ButtonHandler> upgradeButton;
    int level = 0;

    // The button's sprite for the step up from a level; empty at the top.
    static const char* StepSprite(int level);

    void SetLevel(int value);

    void Start() override;
    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
