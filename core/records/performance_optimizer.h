#pragma once

#include "engine/scene/component.h"

#include <array>
#include <functional>

namespace qg
{

class Options;

// Watches the frame rate of a level once and lowers the quality for good
// when the game runs too slowly. Frame times come from the clock it is given
// (real seconds in free play); never armed without one, since runs that step
// fixed frames must repeat, nor without a visible window (headless runs, a
// hidden or minimised window): frame times there say nothing about the
// player's device.
class PerformanceOptimizer : public Component
{
public:
    QG_COMPONENT(PerformanceOptimizer)

    static constexpr float averageFPS = 25.0f;
    static constexpr float switchOfMusicFPS = 20.0f;
    static constexpr float evaluateInterval = 5.0f;
    static constexpr int sampleCount = 300;

    void SetOptions(Options* value) { options = value; }
    // Real seconds, read once a frame; none leaves the watch off.
    void SetClock(std::function<double()> value) { clock = std::move(value); }

    // Scene actions when the quality drops, set by the level: the foliage,
    // terrain and unit shader swaps, and stopping the ambience with the
    // reverb zone.
    std::function<void()> SwapFoliageShaders;
    std::function<void()> SwapTerrainShaders;
    std::function<void()> UpdateUnitShaders;
    std::function<void()> StopAmbience;

    void Optimize();
    void Update() override;

    bool Watching() const { return evaluateFPS; }
    bool EnoughSamples() const { return enoughSamples; }

private:
    static bool canWatch();
    void lowerQuality(float fps);

    Options* options = nullptr;
    std::function<double()> clock;
    bool evaluateFPS = false;
    double nextEvaluation = 0.0;
    std::array<float, sampleCount> fpsSamples{};
    int fpsCurIndex = 0;
    double lastTime = 0.0;
    bool hasLastTime = false;
    bool enoughSamples = false;
};

} // namespace qg
