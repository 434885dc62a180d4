#pragma once

namespace qg
{

class Easing
{
public:
    // t elapsed, b start value, c change, d duration. A duration of 0 or less
    // counts as finished.
    static float OutSine(float t, float b, float c, float d);
};

} // namespace qg
