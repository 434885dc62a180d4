#pragma once

#include "core/sound/audio_handler.h"

#include <functional>

namespace qg
{

// A running loop for a moving unit: it plays while the unit runs, follows
// it, and starts anew when the handler's current sound has ended, be it the
// loop or a hit or a step played since. The loop it started last is kept,
// so a new loop replaces it rather than plays beside it, and it stops when
// the unit stops.
class MovingAudio : public AudioHandler
{
public:
    QG_COMPONENT(MovingAudio)
    MovingAudio() = default;
    MovingAudio(const MovingAudio& other);

    static constexpr float LOOP_TIME = 120.0f;
    static constexpr float RUN_SPEED = 1.0f;

    // The unit's moving part as the loop sees it.
    struct Movement
    {
        float speed = 0.0f;
        bool stepping = false;
    };
    // Read each frame; the unit's moving part provides it.
    std::function<Movement()> movingObj;

    // The running loop while it is out of the pool.
    PlaySound* RunningLoop() const { return runningLoop.Get(); }

    void Update() override;
    void OnDestroy() override;

private:
    void forgetLoop();

    Ref<PlaySound> runningLoop;
    HandlerId loopHandler = 0;
};

} // namespace qg
