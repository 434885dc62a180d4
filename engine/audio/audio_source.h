#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace qg
{

// A sound emitter on an object. 2D (spatial blend 0) plays without position;
// 3D (spatial blend 1) plays at the object with linear roll-off between the
// minimum and maximum distance. Deactivating the object stops it. A source
// holds a device voice only while it plays within hearing (the device hands
// out the voices it has to the nearest); out of hearing it plays on, on the
// frame clock, and its voice picks up where the clip has got to.
class AudioSource : public Component
{
public:
    QG_COMPONENT(AudioSource)
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void SetClip(ClipPtr value);
    const ClipPtr& Clip() const { return clip; }
    void SetVolume(float value);
    float Volume() const { return params.volume; }
    void SetLoop(bool value);
    bool Loop() const { return params.loop; }
    void SetSpatialBlend(float value);
    float SpatialBlend() const { return params.spatialBlend; }
    void SetMinDistance(float value);
    float MinDistance() const { return params.minDistance; }
    void SetMaxDistance(float value);
    float MaxDistance() const { return params.maxDistance; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // A paused source counts as playing. Whether a source plays is kept here
    // on the frame clock, not asked of the device, so the game decides the
    // same with any device (or none) however its mixer is scheduled.
    bool IsPlaying() const;

    void OnDisable() override;

    // The device voice, 0 while it has none; for tests and tools.
    VoiceId Voice() const { return voice; }

private:
    friend class AudioDevice;
    void attach();
    void ensureVoice();
    bool hasVoice() const;
    // Takes a voice and plays the clip on it from this many seconds in.
    void startVoice(float seconds);
    void pushParams();
    void syncPosition();
    void releaseVoice();
    void advance(float realSeconds);

    ClipPtr clip;
    VoiceParams params;
    VoiceId voice = 0;
    uint32_t generation = 0; // the backend's the voice came from
    uint32_t playedIn = 0;   // the backend's the source was played on
    bool registered = false;
    bool playing = false;
    bool paused = false;
    float playTime = 0.0f;
};

} // namespace qg
