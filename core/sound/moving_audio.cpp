/*
 * Keeps a running loop in step with a unit's movement, polled each frame through movingObj. The
 * base class tracks the latest sound of the object, while runningLoop remembers the loop even
 * after another sound has taken that place.
 */
#include "core/sound/moving_audio.h"

#include "core/sound/play_sound.h"
#include "engine/scene/game_object.h"

namespace qg
{

MovingAudio::MovingAudio(const MovingAudio& other) : AudioHandler(other), movingObj(other.movingObj) {}

void MovingAudio::Update()
{
    if (!movingObj)
        return;
    Movement movement = movingObj();
    // A speed of exactly 1.0 does not count as running.
    bool runs = movement.speed > RUN_SPEED && !movement.stepping;
    PlaySound* current = CurrentSound();
    PlaySound* loop = runningLoop.Get();
    if (runs)
    {
        // Whatever sound is current, loop or not, holds back a new loop until it ends.
        if (current && current->IsPlaying())
            return;
        // A sound played since has left the last loop behind: the new one
        // takes its place rather than joining it.
        if (loop && loop->IsPlaying())
            loop->Stop();
        forgetLoop();
        PlayLoop(SoundType::Custom, GetTransform()->Position(), LOOP_TIME, GetTransform());
        if (PlaySound* started = CurrentSound())
        {
            runningLoop.Reset(started);
            loopHandler = started->SubscribeIsDisabled(
                [self = Ref<MovingAudio>(this)](IPooledObject*)
                {
                    if (MovingAudio* audio = self.Get())
                        audio->forgetLoop();
                });
        }
        return;
    }
    if (current && current->IsPlaying())
        Stop();
    // Read again instead of using loop, since Stop above may already have cleared the reference.
    if (PlaySound* left = runningLoop.Get(); left && left->IsPlaying())
        left->Stop();
}

void MovingAudio::OnDestroy()
{
    forgetLoop();
    AudioHandler::OnDestroy();
}

void MovingAudio::forgetLoop()
{
    if (PlaySound* loop = runningLoop.Get())
        loop->UnsubscribeIsDisabled(loopHandler);
    runningLoop.Reset();
    loopHandler = 0;
}

} // namespace qg
