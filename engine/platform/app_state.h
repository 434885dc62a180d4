#pragma once

namespace qg
{

// Facts about the running application that game code may ask: whether it
// runs without a window, and whether its window can be seen.
class AppState
{
public:
    static bool Headless() { return state().headless; }
    static void SetHeadless(bool headless) { state().headless = headless; }
    // False while the window is hidden or minimised; always true when headless
    // has no window to hide, so ask Headless() first.
    static bool WindowVisible() { return state().windowVisible; }
    static void SetWindowVisible(bool visible) { state().windowVisible = visible; }
    // Asks the frame loop to end after the running frame.
    static void RequestQuit() { state().quitRequested = true; }
    static bool QuitRequested() { return state().quitRequested; }
    static void ClearQuitRequest()
    {
        state().quitRequested = false;
        state().exitStatus = 0;
    }
    // Ends the frame loop after the running frame, the program with status 1:
    // the game cannot go on (its message is logged where it failed).
    static void RequestFailedExit()
    {
        state().quitRequested = true;
        state().exitStatus = 1;
    }
    static int ExitStatus() { return state().exitStatus; }

private:
    struct State
    {
        bool headless = false;
        bool windowVisible = true;
        bool quitRequested = false;
        int exitStatus = 0;
    };
    static State& state()
    {
        static State s;
        return s;
    }
};

} // namespace qg
