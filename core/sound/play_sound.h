#pragma once

#include "core/helpers/pooled_object.h"
#include "engine/audio/audio_clip.h"

namespace qg
{

class AudioSource;

// The pooled sound object of a level: plays one clip once, or loops it for
// a while, then goes back to its pool. Its waits run on game time.
class PlaySound : public PooledObject
{
public:
    QG_COMPONENT(PlaySound)
    PlaySound() = default;
    PlaySound(const PlaySound& other) : PooledObject(other) {}

    // Back to the pool after the clip's length plus this, in game seconds.
    static constexpr float RETURN_MARGIN = 0.1f;

    void Play(ClipPtr clip, float volume, bool is2DSound);
    // The spatial blend stays as the object last had it.
    void PlayLoop(ClipPtr clip, float volume, float time);
    bool IsPlaying() const;
    void Stop();
    void ToggleOff() override;

    AudioSource* Source() const;

    void Awake() override;

private:
    void start(ClipPtr clip, float volume, bool loop, float returnAfter);
    Routine returnAfter(float seconds);

    AudioSource* source = nullptr;
    RoutineId pending = 0;
};

} // namespace qg
