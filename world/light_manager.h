#pragma once

namespace qg
{

// The level's global light and the light that follows the hero.
class LightManager
{
public:
    void Reset() { ++resets; }
    int Resets() const { return resets; }

private:
    int resets = 0;
};

} // namespace qg
