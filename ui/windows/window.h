#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace qg
{

// A panel laid over a screen that opens, shows, hides and closes, and tells
// its owner when it closes.
class Window : public Component
{
public:
    QG_COMPONENT(Window)

    Event<> OnClose;
    bool isOpen = false;

    virtual void Open() { Show(); }
    virtual void Show();
    // Tells OnClose, then hides.
    virtual void Close();
    virtual void Hide();
};

} // namespace qg
