#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"
#include "engine/ui/base/ui_event_receiver.h"

#include <string>

namespace qg
{

class UiSprite;

// Shows one of three sprite names on its target: normal, hovered or pressed.
class UiImageButton : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UiImageButton)

    Ref<UiSprite> target; // the first sprite in the children unless set
    std::string normalSprite;
    std::string hoverSprite;
    std::string pressedSprite;

    void Awake() override;
    void OnEnable() override;
    void OnHover(bool hovered) override;
    void OnPress(bool pressed) override;

    bool IsPressed() const { return isPressed; }
    bool IsHovered() const { return isHovered; }
    // Puts the sprite of the current state on the target.
    void Refresh();
    void RemapReferences(const ObjectMap& map) override;

private:
    bool isPressed = false;
    bool isHovered = false;
};

} // namespace qg
