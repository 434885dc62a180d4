/*
 * Holds a value between 0 and a maximum and raises events as it moves. Add, Lose and Empty raise
 * onValueChanged even when the value stays the same; SetToFull on a full gauge raises nothing.
 */
#include "core/records/energy.h"

#include <algorithm>

namespace qg
{

Energy::Energy(float max) : current(0.0f), max(max) {}

Energy::Energy(float current, float max) : max(max)
{
    this->current = clamp(current);
}

float Energy::clamp(float value) const
{
    return std::max(min, std::min(value, max));
}

void Energy::Add(float amount)
{
    float old = current;
    current = clamp(old + amount);
    onValueChanged.Raise();
    // Only the step that reaches the maximum counts: at 95 of 100, adding 10 raises onGotFull,
    // adding 10 more does not.
    if (old < current && current == max)
        onGotFull.Raise();
}

void Energy::Lose(float amount)
{
    current = clamp(current - amount);
    onValueChanged.Raise();
}

void Energy::SetToFull()
{
    if (current >= max)
        return;
    current = max;
    onValueChanged.Raise();
    onGotFull.Raise();
}

void Energy::Empty()
{
    current = min;
    onValueChanged.Raise();
}

} // namespace qg
