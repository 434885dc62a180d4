#pragma once

#include "engine/core/event.h"

namespace qg
{

// A gauge from 0 to a maximum that tells when it changes and when it
// becomes full (the hero's mana).
class Energy
{
public:
    static constexpr float min = 0.0f;

    explicit Energy(float max);
    Energy(float current, float max);

    void Add(float amount);
    void AddPortion(float portion) { Add(max * portion); }
    void Lose(float amount);
    void LosePortion(float portion) { Lose(max * portion); }
    void SetToFull();
    void Empty();

    float Current() const { return current; }
    float Max() const { return max; }
    float Range() const { return max; }
    float Proportion() const { return current / max; }
    bool IsFull() const { return current >= max; }
    bool IsEmpty() const { return current <= min; }

    Event<> onValueChanged;
    Event<> onGotFull;

private:
    float clamp(float value) const;

    float current = 0.0f;
    float max = 0.0f;
};

} // namespace qg
