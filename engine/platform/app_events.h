#pragma once

#include "engine/core/event.h"

namespace qg
{

// What the system tells the application about its window and its life. The
// frame loop raises these from the window's events.
struct AppEvents
{
    // False when the window loses the focus, true when it has it again.
    Event<bool> FocusChanged;
    // True when the window is minimised or the system sends the application
    // to the background, false when it comes back.
    Event<bool> PauseChanged;
    // The window is being closed; the loop ends after this frame.
    Event<> Closing;

    static AppEvents& Global()
    {
        static AppEvents events;
        return events;
    }
};

} // namespace qg
