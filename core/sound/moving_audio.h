#pragma once

#include "core/sound/audio_handler.h"

#include <functional>

namespace qg
{

// A running loop for a moving unit: it plays while the unit runs, follows
// it, and starts anew when it has ended.
class MovingAudio : public AudioHandler
{
public:
    QG_COMPONENT(MovingAudio)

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

    void Update() override;
};

} // namespace qg
