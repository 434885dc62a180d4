#pragma once

#include "engine/scene/component.h"
#include "engine/ui/base/ui_event_receiver.h"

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
    std::function<void()> onPointerDown;
    std::function<void()> onPointerUp;
    std::function<void()> onPointerExit;

    void OnPress(bool pressed) override
    {
        if (onPress)
            onPress(pressed);
    }
    void OnClick() override { call(onClick); }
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

    void OnPointerDown() override { call(onPointerDown); }
    void OnPointerUp() override { call(onPointerUp); }
    void OnPointerExit() override { call(onPointerExit); }

    // The listener on an object, added when there is none.
    static UiEventListener* Get(GameObject& object);

private:
    static void call(const std::function<void()>& fn)
    {
        if (fn)
            fn();
    }
};

} // namespace qg
