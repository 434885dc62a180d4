#pragma once

#include "engine/audio/audio_backend.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace qg
{

// A device that makes no sound and keeps what it was asked: the state of
// every voice and a log of the calls that start, stop and pause them.
// Voices advance by real time and end at their clip's length unless looping.
// It has as many voices as asked, unless a limit is set.
class NullAudioBackend : public AudioBackend
{
public:
    enum class Call
    {
        Play,
        Stop,
        Pause,
        UnPause
    };
    struct Record
    {
        Call call;
        VoiceId voice;
        std::string clip; // the clip's name, empty when none
        VoiceParams params;
        double realTime;
    };
    struct VoiceState
    {
        ClipPtr clip;
        VoiceParams params;
        bool playing = false;
        bool paused = false;
        float time = 0.0f; // seconds into the clip
    };

    const char* Name() const override { return "null"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, ClipPtr clip) override;
    void SetParams(VoiceId voice, const VoiceParams& params) override;
    void Play(VoiceId voice) override;
    void Seek(VoiceId voice, float seconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void UnPause(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    size_t VoiceLimit() const override { return voiceLimit; }
    void SetVoiceLimit(size_t value) { voiceLimit = value; }
    void SetListener(const Vec3& position, const Quat& rotation) override;
    ReverbZoneId CreateReverbZone(const ReverbZoneParams& params) override;
    void SetReverbZone(ReverbZoneId zone, const ReverbZoneParams& params) override;
    void DestroyReverbZone(ReverbZoneId zone) override;
    void SetReverbEnabled(bool enabled) override { reverbEnabled = enabled; }
    bool ReverbEnabled() const override { return reverbEnabled; }
    void Update(float realSeconds) override;

    const std::vector<Record>& Records() const { return records; }
    void ClearRecords() { records.clear(); }
    // Play records of one clip, in order.
    std::vector<Record> PlaysOf(const std::string& clipName) const;
    const VoiceState* Voice(VoiceId voice) const;
    // Voices playing now (paused ones included), in creation order.
    std::vector<VoiceId> PlayingVoices() const;
    // The playing voice of a clip, 0 when none plays it.
    VoiceId PlayingVoiceOf(const std::string& clipName) const;
    size_t VoiceCount() const { return voices.size(); }
    const Vec3& ListenerPosition() const { return listenerPosition; }
    const std::map<ReverbZoneId, ReverbZoneParams>& ReverbZones() const { return zones; }

private:
    void record(Call call, VoiceId voice);

    std::map<VoiceId, VoiceState> voices;
    std::map<ReverbZoneId, ReverbZoneParams> zones;
    std::vector<Record> records;
    VoiceId nextVoice = 1;
    size_t voiceLimit = std::numeric_limits<size_t>::max();
    ReverbZoneId nextZone = 1;
    Vec3 listenerPosition{0.0f};
    bool reverbEnabled = true;
    double clock = 0.0;
};

} // namespace qg
