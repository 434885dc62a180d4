#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"

#include <cstddef>
#include <cstdint>

namespace qg
{

using VoiceId = uint32_t;
using ReverbZoneId = uint32_t;

// What a source asks of the device. Spatial blend 0 plays without position
// or attenuation; 1 plays at position with linear roll-off between the
// minimum and maximum distance.
struct VoiceParams
{
    float volume = 1.0f;
    bool loop = false;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    Vec3 position{0.0f};

    bool Is3D() const { return spatialBlend >= 0.5f; }
};

// A region of reverb around a point: full inside the minimum distance,
// fading out towards the maximum.
struct ReverbZoneParams
{
    Vec3 position{0.0f};
    float minDistance = 10.0f;
    float maxDistance = 15.0f;
    float decayTime = 1.5f;
    float density = 1.0f;
    float diffusion = 1.0f;
    float gain = 0.32f;
    float gainHF = 0.89f;
    float reflectionsGain = 0.05f;
    float lateReverbGain = 1.26f;
};

// The device behind every audio source. Main thread only.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    virtual void SetClip(VoiceId voice, ClipPtr clip) = 0;
    // A clip that may play soon: a backend that plays samples may make a
    // deferred clip's ahead, off the calling thread.
    virtual void Prepare(const ClipPtr&) {}
    virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
    virtual void Play(VoiceId voice) = 0;
    // Moves a playing voice to this many seconds into its clip (a looping
    // clip wraps). A streamed clip is not moved: it plays on from where its
    // stream is.
    virtual void Seek(VoiceId voice, float seconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void UnPause(VoiceId voice) = 0;
    // A paused voice counts as playing.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // How many voices the device plays at once. CreateVoice gives 0 when it
    // has no more.
    virtual size_t VoiceLimit() const = 0;

    virtual void SetListener(const Vec3& position, const Quat& rotation) = 0;

    virtual ReverbZoneId CreateReverbZone(const ReverbZoneParams& params) = 0;
    virtual void SetReverbZone(ReverbZoneId zone, const ReverbZoneParams& params) = 0;
    virtual void DestroyReverbZone(ReverbZoneId zone) = 0;
    virtual void SetReverbEnabled(bool enabled) = 0;
    virtual bool ReverbEnabled() const = 0;

    // Once per frame with the real elapsed seconds: refills streams, ends
    // finished voices, picks the reverb around the listener.
    virtual void Update(float realSeconds) = 0;
};

} // namespace qg
