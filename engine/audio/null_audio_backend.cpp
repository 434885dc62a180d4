/*
 * Stands in for a sound device by keeping voice state in a map and moving playback time forward in
 * Update, so playback can be followed without hearing it. Control calls change a voice's state;
 * starting, stopping, pausing and resuming are then logged with a copy of its clip name and
 * parameters, stamped with the summed real time. A paused voice still counts as playing. Calls
 * naming an unknown voice do nothing, and the query methods read the same voices and log.
 */
#include "engine/audio/null_audio_backend.h"

#include <cmath>

namespace qg
{

VoiceId NullAudioBackend::CreateVoice()
{
    // The limit counts live voices, so destroying one frees a place. 0 is the refusal, which is
    // why ids start at 1.
    if (voices.size() >= voiceLimit)
        return 0;
    VoiceId id = nextVoice++;
    voices[id] = VoiceState{};
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice)
{
    voices.erase(voice);
}

void NullAudioBackend::SetClip(VoiceId voice, ClipPtr clip)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    it->second.clip = std::move(clip);
    // A new clip silently ends the old one: no Stop is logged, and the parameters stay.
    it->second.playing = false;
    it->second.paused = false;
    it->second.time = 0.0f;
}

void NullAudioBackend::SetParams(VoiceId voice, const VoiceParams& params)
{
    auto it = voices.find(voice);
    if (it != voices.end())
        it->second.params = params;
}

void NullAudioBackend::record(Call call, VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    records.push_back(Record{call, voice, it->second.clip ? it->second.clip->Name() : std::string(),
                             it->second.params, clock});
}

void NullAudioBackend::Play(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second.clip)
        return;
    it->second.playing = true;
    it->second.paused = false;
    it->second.time = 0.0f;
    record(Call::Play, voice);
}

void NullAudioBackend::Seek(VoiceId voice, float seconds)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second.playing || !it->second.clip)
        return;
    it->second.time = it->second.clip->PositionAfter(seconds, it->second.params.loop);
}

void NullAudioBackend::Stop(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    // Logged even when the voice was already idle, unlike Pause, which needs a playing voice.
    it->second.playing = false;
    it->second.paused = false;
    it->second.time = 0.0f;
    record(Call::Stop, voice);
}

void NullAudioBackend::Pause(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second.playing)
        return;
    it->second.paused = true;
    record(Call::Pause, voice);
}

void NullAudioBackend::UnPause(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second.paused)
        return;
    it->second.paused = false;
    record(Call::UnPause, voice);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const
{
    auto it = voices.find(voice);
    return it != voices.end() && it->second.playing;
}

void NullAudioBackend::SetListener(const Vec3& position, const Quat&)
{
    listenerPosition = position;
}

ReverbZoneId NullAudioBackend::CreateReverbZone(const ReverbZoneParams& params)
{
    ReverbZoneId id = nextZone++;
    zones[id] = params;
    return id;
}

void NullAudioBackend::SetReverbZone(ReverbZoneId zone, const ReverbZoneParams& params)
{
    // The check keeps operator[] from creating a zone that was never made or is already destroyed.
    if (zones.count(zone))
        zones[zone] = params;
}

void NullAudioBackend::DestroyReverbZone(ReverbZoneId zone)
{
    zones.erase(zone);
}

void NullAudioBackend::Update(float realSeconds)
{
    clock += realSeconds;
    for (auto& [id, v] : voices)
    {
        if (!v.playing || v.paused || !v.clip)
            continue;
        v.time += realSeconds;
        float length = v.clip->Length();
        if (v.time < length)
            continue;
        // The remainder is kept over the wrap: at length 2.0, time 2.4 becomes 0.4. A looping clip
        // of zero length ends instead, since fmod by zero gives NaN.
        if (v.params.loop && length > 0.0f)
            v.time = std::fmod(v.time, length);
        else
        {
            v.playing = false;
            v.time = 0.0f;
        }
    }
}

std::vector<NullAudioBackend::Record> NullAudioBackend::PlaysOf(const std::string& clipName) const
{
    std::vector<Record> out;
    for (const auto& r : records)
        if (r.call == Call::Play && r.clip == clipName)
            out.push_back(r);
    return out;
}

// The pointer stays valid until that voice is destroyed, since map nodes do not move when others
// come or go.
const NullAudioBackend::VoiceState* NullAudioBackend::Voice(VoiceId voice) const
{
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
}

std::vector<VoiceId> NullAudioBackend::PlayingVoices() const
{
    std::vector<VoiceId> out;
    for (const auto& [id, v] : voices)
        if (v.playing)
            out.push_back(id);
    return out;
}

VoiceId NullAudioBackend::PlayingVoiceOf(const std::string& clipName) const
{
    for (const auto& [id, v] : voices)
        if (v.playing && v.clip && v.clip->Name() == clipName)
            return id;
    return 0;
}

} // namespace qg
