/*
 * Measures real frame times while a level runs and drops the quality setting to Low when their
 * average is too slow. Optimize decides whether to watch and resets the sampling state; Update
 * then takes one sample a frame and judges the samples at fixed intervals. lowerQuality applies
 * the change and ends the watch.
 */
#include "core/records/performance_optimizer.h"

#include "core/records/options.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/app_state.h"

#include <numeric>

namespace qg
{

bool PerformanceOptimizer::canWatch()
{
    return !AppState::Headless() && AppState::WindowVisible();
}

void PerformanceOptimizer::Optimize()
{
    if (!options)
        return;
    if (!canWatch())
    {
        LogMessage("Frame rate watch off: no visible window");
        return;
    }
    // Tested before the clock, so a level already on Low gets its foliage swap even in a run
    // without one.
    if (options->qualitySetting == Options::Quality::Low)
    {
        if (SwapFoliageShaders)
            SwapFoliageShaders();
        SetEnabled(false);
        return;
    }
    if (!clock)
    {
        LogMessage("Frame rate watch off: frames are stepped fixed");
        return;
    }
    evaluateFPS = true;
    nextEvaluation = Time::GameTime() + evaluateInterval;
    fpsCurIndex = 0;
    hasLastTime = false;
    enoughSamples = false;
}

void PerformanceOptimizer::Update()
{
    if (!evaluateFPS)
        return;
    if (!canWatch())
    {
        // The time spent hidden is no frame time.
        hasLastTime = false;
        return;
    }
    double now = clock();
    if (hasLastTime)
    {
        // The ring holds seconds per frame, not rates. An unbroken run needs 301 clock readings to
        // fill its 300 entries.
        fpsSamples[size_t(fpsCurIndex)] = float(now - lastTime);
        if (++fpsCurIndex >= sampleCount)
        {
            enoughSamples = true;
            fpsCurIndex = 0;
        }
    }
    lastTime = now;
    hasLastTime = true;

    if (Time::GameTime() <= nextEvaluation)
        return;
    // At 60 frames a second the ring fills in 5 seconds, at 15 only after 20, so early evaluations
    // can pass without a verdict.
    if (enoughSamples)
    {
        float average = std::accumulate(fpsSamples.begin(), fpsSamples.end(), 0.0f) / float(sampleCount);
        float fps = average > 0.0f ? 1.0f / average : 0.0f;
        if (fps < averageFPS)
            lowerQuality(fps);
    }
    nextEvaluation = Time::GameTime() + evaluateInterval;
}

void PerformanceOptimizer::lowerQuality(float fps)
{
    LogMessage("Frame rate " + std::to_string(fps) + " is too low: quality set to Low");
    options->qualitySetting = Options::Quality::Low;
    options->ApplyQualityLevel(true);
    for (auto* swap : {&SwapFoliageShaders, &SwapTerrainShaders, &UpdateUnitShaders, &StopAmbience})
        if (*swap)
            (*swap)();
    if (fps < switchOfMusicFPS && options->MusicEnabled())
        options->SetMusicEnabled(false);
    evaluateFPS = false;
    SetEnabled(false);
}

} // namespace qg
