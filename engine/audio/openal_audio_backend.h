#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_preparer.h"

#include <map>
#include <memory>
#include <vector>

namespace qg
{

// The audio device through OpenAL Soft: linear clamped distance model,
// streamed playback for streamed clips, EFX reverb for the reverb zones
// when the device offers it. A voice let go while it still plays out a
// one-shot clip keeps its source until the clip ends.
class OpenALAudioBackend : public AudioBackend
{
public:
    // Null, with a logged warning, when no device or context can be opened.
    static std::unique_ptr<OpenALAudioBackend> Open();
    ~OpenALAudioBackend() override;

    const char* Name() const override { return "openal"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, ClipPtr clip) override;
    void Prepare(const ClipPtr& clip) override { preparer.Add(clip); }
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    void Play(VoiceId voice) override;
    void Seek(VoiceId voice, float seconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void UnPause(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    size_t VoiceLimit() const override { return voiceLimit; }
    void SetListener(const Vec3& position, const Quat& rotation) override;
    ReverbZoneId CreateReverbZone(const ReverbZoneParams& params) override;
    void SetReverbZone(ReverbZoneId zone, const ReverbZoneParams& params) override;
    void DestroyReverbZone(ReverbZoneId zone) override;
    void SetReverbEnabled(bool enabled) override { reverbEnabled = enabled; }
    bool ReverbEnabled() const override { return reverbEnabled; }
    void Update(float realSeconds) override;

    bool HasEfx() const;
    const char* DeviceName() const;

private:
    struct Efx;
    struct Voice;
    OpenALAudioBackend() = default;
    unsigned bufferOf(const ClipPtr& clip);
    void detach(Voice& v);
    void startStream(Voice& v);
    void pumpStream(Voice& v);
    bool fillBuffer(Voice& v, unsigned buffer);
    void applyParams(Voice& v);
    void updateReverb();
    void releaseUnusedBuffers();
    void releaseFinished();

    void* device = nullptr;
    void* context = nullptr;
    std::unique_ptr<Efx> efx;
    std::map<VoiceId, std::unique_ptr<Voice>> voices;
    struct ClipBuffer
    {
        ClipPtr clip;
        unsigned buffer;
    };
    std::map<const AudioClip*, ClipBuffer> buffers;
    // Sources of voices let go while their clip plays out.
    struct Finishing
    {
        unsigned source;
        ClipPtr clip;
    };
    std::vector<Finishing> finishing;
    size_t voiceLimit = 0;
    bool outOfVoicesTold = false;
    std::map<ReverbZoneId, ReverbZoneParams> zones;
    std::vector<int16_t> scratch;
    VoiceId nextVoice = 1;
    ReverbZoneId nextZone = 1;
    ReverbZoneId activeZone = 0;
    Vec3 listenerPosition{0.0f};
    bool reverbEnabled = true;
    ClipPreparer preparer; // last: stops before the rest goes
};

} // namespace qg
