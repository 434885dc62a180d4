/*
 * Keeps one process-wide clock that accumulates real and scaled time from clamped frame deltas.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace qg
{

Time::State& Time::state()
{
    static State s;
    return s;
}

void Time::SetTimeScale(float scale)
{
    state().timeScale = std::max(0.0f, scale);
}

void Time::Advance(float realSeconds)
{
    State& s = state();
    // A stall of 0.5 s advances both clocks from a third of a second only, and a negative input
    // counts as zero.
    float real = std::clamp(realSeconds, 0.0f, MaxDelta);
    s.unscaledDelta = real;
    s.deltaTime = real * s.timeScale;
    s.realTime += real;
    s.gameTime += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset()
{
    state() = State{};
}

} // namespace qg
