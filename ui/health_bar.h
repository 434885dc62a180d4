#pragma once

#include "units/services/ui_services.h"

#include <string>

namespace qg
{

// The hero's health bar in the level display: what the hero's life part
// calls of it.
struct HealthBar final : HeroHealthBar
{
    void actHealthBar() override {}
    void glowHitOutline() override {}
    void changePortrait(const std::string& name) override { portrait = name; }

    // The sprite name of the portrait shown.
    std::string portrait;
};

} // namespace qg
