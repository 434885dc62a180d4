#pragma once

#include <functional>

namespace qg
{

// Real seconds for code that measures how fast frames go by. Only free play
// has such a clock: headless, scripted and counted runs step fixed frames so
// that they repeat, and must not act on how long a frame really took.
class FrameClock
{
public:
    using Source = std::function<double()>;

    // Empty while frames are stepped fixed.
    static const Source& Real() { return real(); }
    static void SetReal(Source source) { real() = std::move(source); }
    // Seconds of the monotonic clock, the source free play installs.
    static double SteadySeconds();

private:
    static Source& real()
    {
        static Source source;
        return source;
    }
};

} // namespace qg
