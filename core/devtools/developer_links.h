#pragma once

#include <functional>

namespace qg
{

// What the developer tools call of later parts of the game, provided at
// start-up. Each is empty (and skipped) until provided.
struct DeveloperLinks
{
    // Rebuilds the running level in place.
    std::function<void()> restartLevel;
    // The scene's gameplay camera applies its preset.
    std::function<void()> applyCameraPreset;
    // The level display shows or hides its on-screen controls.
    std::function<void(bool)> updateOnScreenControls;

    static DeveloperLinks& Links();
};

} // namespace qg
