#pragma once

#include <cstdint>

namespace qg
{

// The engine clock. The frame loop calls Advance once per frame with the real
// elapsed seconds; tests step it with a fixed delta.
class Time
{
public:
    static float DeltaTime() { return state().deltaTime; }           // scaled
    static float UnscaledDeltaTime() { return state().unscaledDelta; } // real
    static double GameTime() { return state().gameTime; }              // scaled, accumulated
    static double RealTime() { return state().realTime; }              // since start
    static float TimeScale() { return state().timeScale; }
    static void SetTimeScale(float scale);
    static uint64_t FrameCount() { return state().frameCount; }
    static int TargetFrameRate() { return state().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
    static float FixedDeltaTime() { return state().fixedDelta; }
    static void SetFixedDeltaTime(float delta) { state().fixedDelta = delta; }
    // Real seconds longer than this are cut, so a stall does not leap the game.
    static constexpr float MaxDelta = 1.0f / 3.0f;

    static void Advance(float realSeconds);
    static void Reset();

private:
    struct State
    {
        float deltaTime = 0.0f;
        float unscaledDelta = 0.0f;
        double gameTime = 0.0;
        double realTime = 0.0;
        float timeScale = 1.0f;
        uint64_t frameCount = 0;
        int targetFrameRate = 30;
        float fixedDelta = 1.0f / 30.0f;
    };
    static State& state();
};

} // namespace qg
