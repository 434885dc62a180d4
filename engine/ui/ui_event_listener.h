#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_event_receiver.h"

#include <functional>

namespace qg
{

// The input camera's messages as assignable handlers, for screen code that
// needs no component of its own.
class UiEventListener : public Component, public UiEventReceiver
{
public:
    QG_COMPONENT(UiEventListener)

    std::function<void()> onClick;
    std::function<void(bool)> onPress;
    std::function<void(bool)> onHover;
    std::function<void(const Vec2&)> onDrag;

    void OnPress(bool pressed) override
    {
        if (onPress)
            onPress(pressed);
    }
    void OnClick() override
    {
        if (onClick)
            onClick();
    }
    void OnHover(bool hovered) override
    {
        if (onHover)
            onHover(hovered);
    }
    void OnDrag(const Vec2& delta) override
    {
        if (onDrag)
            onDrag(delta);
    }

    // The listener on an object, added when there is none.
    static UiEventListener* Get(GameObject& object);
};

} // namespace qg
