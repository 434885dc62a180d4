#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace qg
{

// A sound emitter on an object. 2D (spatial blend 0) plays without position;
// 3D (spatial blend 1) plays at the object with linear roll-off between the
// minimum and maximum distance. Deactivating the object stops it.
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

    // The device voice (0 before the first use), for tests and tools.
    VoiceId Voice() const { return voice; }

private:
    friend class AudioDevice;
    void attach();
    void ensureVoice();
    void pushParams();
    void syncPosition();
    void releaseVoice();
    void advance(float realSeconds);

    ClipPtr clip;
    VoiceParams params;
    VoiceId voice = 0;
    uint32_t generation = 0;
    bool registered = false;
    bool playing = false;
    bool paused = false;
    float playTime = 0.0f;
};

} // namespace qg
