/*
 * Computes a sine ease-out, which starts fast and slows down towards b + c.
 */
#include "core/helpers/easing.h"

#include <cmath>
#include <numbers>

namespace qg
{

float Easing::OutSine(float t, float b, float c, float d)
{
    if (d <= 0.0f)
        return b + c;
    // Halfway through, sin(pi/4) has already covered about 0.71 of c.
    return c * std::sin(t / d * (std::numbers::pi_v<float> / 2.0f)) + b;
}

} // namespace qg
