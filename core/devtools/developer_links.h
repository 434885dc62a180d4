#pragma once

#include <functional>

namespace qg
{

// What the developer tools call of the running level, held by the level
// context. Each is empty (and skipped) until provided.
struct DeveloperLinks
{
    // Rebuilds the running level in place.
    std::function<void()> restartLevel;
    // The scene's gameplay camera applies its preset.
    std::function<void()> applyCameraPreset;
    // The level display shows or hides its on-screen controls.
    std::function<void(bool)> updateOnScreenControls;
};

} // namespace qg
