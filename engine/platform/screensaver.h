#pragma once

namespace qg
{

// The device's sleep time-out while the game runs.
class Screensaver
{
public:
    // Keeps the screen awake (no sleep time-out).
    static void SetSleepTimeoutNever();
    static bool SleepDisabled();
};

} // namespace qg
