#pragma once

#include <string>

namespace qg
{

// The hero's health bar in the level display: what the hero's life part
// calls of it.
struct HealthBar
{
    void actHealthBar() {}
    void glowHitOutline() {}
    void changePortrait(const std::string& name) { portrait = name; }

    // The sprite name of the portrait shown.
    std::string portrait;
};

} // namespace qg
