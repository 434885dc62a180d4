#include "core/sound/moving_audio.h"

#include "core/sound/play_sound.h"
#include "engine/scene/game_object.h"

namespace qg
{

void MovingAudio::Update()
{
    if (!movingObj)
        return;
    Movement movement = movingObj();
    bool runs = movement.speed > RUN_SPEED && !movement.stepping;
    PlaySound* current = CurrentSound();
    if (runs)
    {
        if (!current || !current->IsPlaying())
            PlayLoop(SoundType::Custom, GetTransform()->Position(), LOOP_TIME, GetTransform());
    }
    else if (current && current->IsPlaying())
        Stop();
}

} // namespace qg
