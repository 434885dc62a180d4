/*
 * Reads the steady clock, whose starting point is arbitrary: only differences count.
 */
#include "engine/platform/frame_clock.h"

#include <chrono>

namespace qg
{

double FrameClock::SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace qg
