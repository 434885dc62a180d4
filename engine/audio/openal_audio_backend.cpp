/*
 * Plays clips through OpenAL sources, one per voice, with whole clips held in shared cached
 * buffers and streamed clips fed through a small queue. Open makes the context current before the
 * other AL calls. From then on the control calls act on a voice's source at once, while Update
 * must run regularly to refill streams, delete played-out sources, set the reverb and drop unused
 * buffers. Sources let go of their buffers before those are deleted, because OpenAL refuses to
 * delete a buffer in use.
 */
#include "engine/audio/openal_audio_backend.h"

#include "engine/core/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>

namespace qg
{

namespace
{
// At 44100 Hz a buffer of 8192 frames lasts about 0.19 s, so four give about 0.74 s of sound to
// cover the gap between updates.
constexpr int STREAM_BUFFERS = 4;
constexpr size_t STREAM_FRAMES = 8192;
// Sources kept back from the voice limit for clips that play out.
constexpr int FINISHING_SOURCES = 16;

// A finishing source's end: stopped, its buffer let go, deleted.
void deleteFinished(unsigned source)
{
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteSources(1, &source);
}

// Game space is left-handed (yaw 90 is +x, to the right of +z); OpenAL's is
// right-handed, so x flips on the way in.
ALfloat toAlX(float x)
{
    return -x;
}

ALenum formatOf(int channels)
{
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}
} // namespace

struct OpenALAudioBackend::Efx
{
    LPALGENEFFECTS alGenEffects = nullptr;
    LPALDELETEEFFECTS alDeleteEffects = nullptr;
    LPALEFFECTI alEffecti = nullptr;
    LPALEFFECTF alEffectf = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS alGenAuxiliaryEffectSlots = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS alDeleteAuxiliaryEffectSlots = nullptr;
    LPALAUXILIARYEFFECTSLOTI alAuxiliaryEffectSloti = nullptr;
    LPALAUXILIARYEFFECTSLOTF alAuxiliaryEffectSlotf = nullptr;
    ALuint effect = 0;
    ALuint slot = 0;

    bool load()
    {
        alGenEffects = reinterpret_cast<LPALGENEFFECTS>(alGetProcAddress("alGenEffects"));
        alDeleteEffects = reinterpret_cast<LPALDELETEEFFECTS>(alGetProcAddress("alDeleteEffects"));
        alEffecti = reinterpret_cast<LPALEFFECTI>(alGetProcAddress("alEffecti"));
        alEffectf = reinterpret_cast<LPALEFFECTF>(alGetProcAddress("alEffectf"));
        alGenAuxiliaryEffectSlots =
            reinterpret_cast<LPALGENAUXILIARYEFFECTSLOTS>(alGetProcAddress("alGenAuxiliaryEffectSlots"));
        alDeleteAuxiliaryEffectSlots = reinterpret_cast<LPALDELETEAUXILIARYEFFECTSLOTS>(
            alGetProcAddress("alDeleteAuxiliaryEffectSlots"));
        alAuxiliaryEffectSloti =
            reinterpret_cast<LPALAUXILIARYEFFECTSLOTI>(alGetProcAddress("alAuxiliaryEffectSloti"));
        alAuxiliaryEffectSlotf =
            reinterpret_cast<LPALAUXILIARYEFFECTSLOTF>(alGetProcAddress("alAuxiliaryEffectSlotf"));
        if (!alGenEffects || !alDeleteEffects || !alEffecti || !alEffectf || !alGenAuxiliaryEffectSlots ||
            !alDeleteAuxiliaryEffectSlots || !alAuxiliaryEffectSloti || !alAuxiliaryEffectSlotf)
            return false;
        // OpenAL keeps the first error until it is read, so clearing an old one here lets the
        // single check at the end cover the whole setup. The slot starts at gain 0 and stays
        // silent until a zone reaches the listener.
        alGetError();
        alGenEffects(1, &effect);
        alEffecti(effect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        alGenAuxiliaryEffectSlots(1, &slot);
        alAuxiliaryEffectSlotf(slot, AL_EFFECTSLOT_GAIN, 0.0f);
        return alGetError() == AL_NO_ERROR;
    }

    // Works after a failed load too: ids still 0 are skipped, so a function that was not found is
    // not called.
    void release()
    {
        if (slot)
            alDeleteAuxiliaryEffectSlots(1, &slot);
        if (effect)
            alDeleteEffects(1, &effect);
        slot = effect = 0;
    }

    void setReverb(const ReverbZoneParams& p)
    {
        // Values outside the EFX ranges would be refused with an error, so they are clamped first;
        // a decay time of 0 becomes 0.1 s.
        alEffectf(effect, AL_REVERB_DECAY_TIME, std::clamp(p.decayTime, 0.1f, 20.0f));
        alEffectf(effect, AL_REVERB_DENSITY, std::clamp(p.density, 0.0f, 1.0f));
        alEffectf(effect, AL_REVERB_DIFFUSION, std::clamp(p.diffusion, 0.0f, 1.0f));
        alEffectf(effect, AL_REVERB_GAIN, std::clamp(p.gain, 0.0f, 1.0f));
        alEffectf(effect, AL_REVERB_GAINHF, std::clamp(p.gainHF, 0.0f, 1.0f));
        alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, std::clamp(p.reflectionsGain, 0.0f, 3.16f));
        alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, std::clamp(p.lateReverbGain, 0.0f, 10.0f));
        // A slot takes a copy of the effect's settings when it is attached.
        alAuxiliaryEffectSloti(slot, AL_EFFECTSLOT_EFFECT, ALint(effect));
    }
};

struct OpenALAudioBackend::Voice
{
    ALuint source = 0;
    ClipPtr clip;
    VoiceParams params;
    bool wanted = false; // asked to play and not yet finished
    bool paused = false;
    std::unique_ptr<SampleStream> stream;
    ALuint streamBuffers[STREAM_BUFFERS] = {};
    bool streamEnded = false;
};

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open()
{
    ALCdevice* dev = alcOpenDevice(nullptr);
    if (!dev)
    {
        LogWarning("No audio device found, playing without sound");
        return nullptr;
    }
    // Voices get one send each, the reverb's; the library's default makes room for more.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 1, 0};
    ALCcontext* ctx = alcCreateContext(dev, attributes);
    if (!ctx || !alcMakeContextCurrent(ctx))
    {
        LogWarning("Cant create an audio context, playing without sound");
        if (ctx)
            alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return nullptr;
    }
    // From here the backend owns the device and context and its destructor closes them; the
    // failures above had to do so by hand.
    std::unique_ptr<OpenALAudioBackend> backend(new OpenALAudioBackend());
    backend->device = dev;
    backend->context = ctx;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    ALCint mono = 0, stereo = 0;
    alcGetIntegerv(dev, ALC_MONO_SOURCES, 1, &mono);
    alcGetIntegerv(dev, ALC_STEREO_SOURCES, 1, &stereo);
    // With 256 sources reported the limit is 240; with 10 the difference is negative and the limit
    // becomes 1.
    backend->voiceLimit = size_t(std::max(1, mono + stereo - FINISHING_SOURCES));
    if (alcIsExtensionPresent(dev, "ALC_EXT_EFX"))
    {
        auto efx = std::make_unique<Efx>();
        if (efx->load())
            backend->efx = std::move(efx);
        else
        {
            efx->release();
            LogWarning("Audio reverb unavailable: EFX functions missing");
        }
    }
    LogMessage(std::string("Audio device: ") + backend->DeviceName());
    return backend;
}

OpenALAudioBackend::~OpenALAudioBackend()
{
    // Goes from users to what they use: sources before the buffers they play and the effect slot
    // they send to, then the context, and last the device, which cannot close while it has a
    // context.
    for (auto& [id, v] : voices)
        detach(*v), alDeleteSources(1, &v->source);
    voices.clear();
    for (Finishing& f : finishing)
        deleteFinished(f.source);
    finishing.clear();
    for (auto& [clip, b] : buffers)
        alDeleteBuffers(1, &b.buffer);
    buffers.clear();
    if (efx)
        efx->release();
    alcMakeContextCurrent(nullptr);
    if (context)
        alcDestroyContext(static_cast<ALCcontext*>(context));
    if (device)
        alcCloseDevice(static_cast<ALCdevice*>(device));
}

bool OpenALAudioBackend::HasEfx() const
{
    return efx != nullptr;
}

const char* OpenALAudioBackend::DeviceName() const
{
    const ALCchar* name = alcGetString(static_cast<ALCdevice*>(device), ALC_DEVICE_SPECIFIER);
    return name ? name : "";
}

VoiceId OpenALAudioBackend::CreateVoice()
{
    auto v = std::make_unique<Voice>();
    alGetError();
    alGenSources(1, &v->source);
    if (alGetError() != AL_NO_ERROR || !v->source)
    {
        if (!outOfVoicesTold)
            LogWarning("The audio device has no more voices; sounds beyond them wait for one");
        outOfVoicesTold = true;
        return 0;
    }
    if (efx)
        alSource3i(v->source, AL_AUXILIARY_SEND_FILTER, ALint(efx->slot), 0, AL_FILTER_NULL);
    VoiceId id = nextVoice++;
    applyParams(*v);
    voices[id] = std::move(v);
    return id;
}

void OpenALAudioBackend::DestroyVoice(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    Voice& v = *it->second;
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // Only a one-shot clip in a plain buffer can finish alone: a stream needs pumpStream, which
    // Update runs for listed voices, a loop has no end, and a paused source would stay paused. The
    // Finishing entry holds the clip, so its buffer outlives the voice.
    if (v.wanted && !v.stream && !v.params.loop && state == AL_PLAYING)
        finishing.push_back(Finishing{v.source, v.clip});
    else
    {
        detach(v);
        alDeleteSources(1, &v.source);
    }
    voices.erase(it);
}

// Stopping comes first because a playing source's buffer cannot be changed. Setting it to 0
// empties the queue, which frees the stream's buffers for deletion. The clip and parameters stay,
// and cached buffers are left to releaseUnusedBuffers.
void OpenALAudioBackend::detach(Voice& v)
{
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    if (v.stream)
    {
        alDeleteBuffers(STREAM_BUFFERS, v.streamBuffers);
        std::fill(std::begin(v.streamBuffers), std::end(v.streamBuffers), 0u);
        v.stream.reset();
    }
    v.wanted = false;
    v.paused = false;
}

// Uploads a clip's samples the first time and returns the cached buffer after that, so voices with
// the same clip share it. The entry holds the clip, which keeps its address, the map's key, from
// being reused by another clip.
unsigned OpenALAudioBackend::bufferOf(const ClipPtr& clip)
{
    auto it = buffers.find(clip.get());
    if (it != buffers.end())
        return it->second.buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& s = clip->Samples();
    alBufferData(buffer, formatOf(clip->Channels()), s.data(), ALsizei(s.size() * sizeof(int16_t)),
                 clip->SampleRate());
    buffers[clip.get()] = ClipBuffer{clip, buffer};
    return buffer;
}

void OpenALAudioBackend::SetClip(VoiceId voice, ClipPtr clip)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    Voice& v = *it->second;
    detach(v);
    v.clip = std::move(clip);
    applyParams(v);
}

void OpenALAudioBackend::applyParams(Voice& v)
{
    const VoiceParams& p = v.params;
    alSourcef(v.source, AL_GAIN, std::max(0.0f, p.volume));
    // AL_LOOPING on a queued source would repeat the queue and keep its buffers from counting as
    // processed, so streams loop in fillBuffer instead.
    alSourcei(v.source, AL_LOOPING, p.loop && v.clip && !v.clip->IsStreamed() ? AL_TRUE : AL_FALSE);
    if (p.Is3D())
    {
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(v.source, AL_POSITION, toAlX(p.position.x), p.position.y, p.position.z);
        // With minDistance 2 and maxDistance 10, a listener 6 away hears 1 - (6 - 2) / (10 - 2),
        // half the volume.
        alSourcef(v.source, AL_REFERENCE_DISTANCE, std::max(0.0f, p.minDistance));
        alSourcef(v.source, AL_MAX_DISTANCE, std::max(p.minDistance, p.maxDistance));
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 1.0f);
    }
    else
    {
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
    }
}

void OpenALAudioBackend::SetParams(VoiceId voice, const VoiceParams& params)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    it->second->params = params;
    applyParams(*it->second);
}

// Gathers up to STREAM_FRAMES frames across short reads and, when looping, across the clip's end,
// then queues them. Returns false when nothing was read. alBufferData copies the samples, so one
// scratch area serves all voices.
bool OpenALAudioBackend::fillBuffer(Voice& v, unsigned buffer)
{
    size_t ch = size_t(v.clip->Channels());
    scratch.resize(STREAM_FRAMES * ch);
    size_t got = 0;
    while (got < STREAM_FRAMES)
    {
        size_t n = v.stream->Read(scratch.data() + got * ch, STREAM_FRAMES - got);
        got += n;
        if (n > 0)
            continue;
        if (!v.params.loop)
            break;
        // Looping a 5000-frame clip: 5000 frames are read, the next read gives 0, and after the
        // rewind one frame makes 5001, leaving 3191 to read. That one-frame read also breaks out
        // when the stream is empty, which would otherwise spin forever.
        v.stream->Rewind(); // a looping stream goes on from its start
        if (v.stream->Read(scratch.data() + got * ch, 1) == 0)
            break;
        ++got;
    }
    if (got == 0)
        return false;
    alBufferData(buffer, formatOf(v.clip->Channels()), scratch.data(), ALsizei(got * ch * sizeof(int16_t)),
                 v.clip->SampleRate());
    alSourceQueueBuffers(v.source, 1, &buffer);
    return true;
}

// A 10000-frame clip that does not loop fills two buffers, with 8192 and 1808 frames; the third
// fill gets nothing and marks the end, and the last two buffers stay out of the queue.
void OpenALAudioBackend::startStream(Voice& v)
{
    v.stream = v.clip->OpenStream();
    v.streamEnded = false;
    if (!v.stream)
    {
        v.streamEnded = true;
        return;
    }
    alGenBuffers(STREAM_BUFFERS, v.streamBuffers);
    for (ALuint b : v.streamBuffers)
        if (!fillBuffer(v, b))
        {
            v.streamEnded = true;
            break;
        }
}

// Takes back played buffers and queues them again with new samples. Once the stream has ended they
// are left out, so the queue drains, and playback is over when the source has stopped with nothing
// queued.
void OpenALAudioBackend::pumpStream(Voice& v)
{
    ALint processed = 0;
    alGetSourcei(v.source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0)
    {
        ALuint b = 0;
        alSourceUnqueueBuffers(v.source, 1, &b);
        if (!v.streamEnded && !fillBuffer(v, b))
            v.streamEnded = true;
    }
    ALint state = 0, queued = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    alGetSourcei(v.source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED)
    {
        if (queued > 0 && !v.paused)
            alSourcePlay(v.source); // ran dry before the refill
        else if (v.streamEnded)
            v.wanted = false;
    }
}

void OpenALAudioBackend::Play(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second->clip)
        return;
    Voice& v = *it->second;
    // The source must be stopped before its buffer changes, and a stream's queue emptied before
    // its buffers are deleted. Play on a sounding voice therefore starts it over.
    alSourceStop(v.source);
    if (v.clip->IsStreamed())
    {
        alSourcei(v.source, AL_BUFFER, 0);
        if (v.stream)
            alDeleteBuffers(STREAM_BUFFERS, v.streamBuffers);
        startStream(v);
    }
    else
        alSourcei(v.source, AL_BUFFER, ALint(bufferOf(v.clip)));
    applyParams(v);
    v.wanted = true;
    v.paused = false;
    alSourcePlay(v.source);
}

void OpenALAudioBackend::Seek(VoiceId voice, float seconds)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second->wanted || !it->second->clip || it->second->stream)
        return;
    const Voice& v = *it->second;
    alSourcef(v.source, AL_SEC_OFFSET, v.clip->PositionAfter(seconds, v.params.loop));
}

void OpenALAudioBackend::Stop(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return;
    Voice& v = *it->second;
    alSourceStop(v.source);
    if (v.stream)
    {
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteBuffers(STREAM_BUFFERS, v.streamBuffers);
        v.stream.reset();
    }
    v.wanted = false;
    v.paused = false;
}

void OpenALAudioBackend::Pause(VoiceId voice)
{
    auto it = voices.find(voice);
    // IsPlaying keeps a clip that has ended by itself from being marked paused, which would let
    // UnPause start it again.
    if (it == voices.end() || !IsPlaying(voice))
        return;
    alSourcePause(it->second->source);
    it->second->paused = true;
}

void OpenALAudioBackend::UnPause(VoiceId voice)
{
    auto it = voices.find(voice);
    if (it == voices.end() || !it->second->paused)
        return;
    alSourcePlay(it->second->source);
    it->second->paused = false;
}

bool OpenALAudioBackend::IsPlaying(VoiceId voice) const
{
    auto it = voices.find(voice);
    if (it == voices.end())
        return false;
    const Voice& v = *it->second;
    if (!v.wanted)
        return false;
    // A stream's source can stop for a moment when its queue runs dry, so wanted, which pumpStream
    // clears at the real end, answers for it. The natural end of a whole clip does not clear
    // wanted, so there the source is asked.
    if (v.stream)
        return true;
    ALint state = 0;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenALAudioBackend::SetListener(const Vec3& position, const Quat& rotation)
{
    // Kept unflipped, since updateReverb measures from it to zone positions in game space.
    listenerPosition = position;
    Vec3 at = rotation * Vec3(0, 0, 1);
    Vec3 up = rotation * Vec3(0, 1, 0);
    ALfloat orientation[6] = {toAlX(at.x), at.y, at.z, toAlX(up.x), up.y, up.z};
    alListener3f(AL_POSITION, toAlX(position.x), position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

ReverbZoneId OpenALAudioBackend::CreateReverbZone(const ReverbZoneParams& params)
{
    ReverbZoneId id = nextZone++;
    zones[id] = params;
    return id;
}

void OpenALAudioBackend::SetReverbZone(ReverbZoneId zone, const ReverbZoneParams& params)
{
    if (!zones.count(zone))
        return;
    zones[zone] = params;
    if (zone == activeZone)
        activeZone = 0; // reload its settings at the next update
}

void OpenALAudioBackend::DestroyReverbZone(ReverbZoneId zone)
{
    zones.erase(zone);
    if (zone == activeZone)
        activeZone = 0;
}

// Picks the zone with the greatest weight: 1 within minDistance, 0 from maxDistance on, linear
// between. With 5 and 15, a distance of 10 gives 0.5. Equal limits never reach the division, and
// on equal weights the lower id wins.
void OpenALAudioBackend::updateReverb()
{
    if (!efx)
        return;
    ReverbZoneId best = 0;
    float weight = 0.0f;
    if (reverbEnabled)
        for (const auto& [id, z] : zones)
        {
            float d = glm::length(listenerPosition - z.position);
            float w = d <= z.minDistance   ? 1.0f
                      : d >= z.maxDistance ? 0.0f
                                           : 1.0f - (d - z.minDistance) / (z.maxDistance - z.minDistance);
            if (w > weight)
                best = id, weight = w;
        }
    // activeZone is the zone whose settings the slot holds, so walking out of a zone and back in
    // changes only the gain.
    if (best && best != activeZone)
        efx->setReverb(zones[best]);
    if (best)
        activeZone = best;
    efx->alAuxiliaryEffectSlotf(efx->slot, AL_EFFECTSLOT_GAIN, weight);
}

void OpenALAudioBackend::releaseUnusedBuffers()
{
    for (auto it = buffers.begin(); it != buffers.end();)
    {
        // One reference is the cache's own; more means another holder, so the buffer is kept even
        // if no voice has the clip.
        bool used = it->second.clip.use_count() > 1; // a finishing source holds its clip too
        if (!used)
            for (const auto& [id, v] : voices)
                if (v->clip.get() == it->first)
                    used = true;
        if (used)
            ++it;
        else
        {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers.erase(it);
        }
    }
}

void OpenALAudioBackend::releaseFinished()
{
    auto done = std::remove_if(finishing.begin(), finishing.end(),
                               [](const Finishing& f)
                               {
                                   ALint state = 0;
                                   alGetSourcei(f.source, AL_SOURCE_STATE, &state);
                                   if (state == AL_PLAYING)
                                       return false;
                                   deleteFinished(f.source);
                                   return true;
                               });
    finishing.erase(done, finishing.end());
}

void OpenALAudioBackend::Update(float)
{
    for (auto& [id, v] : voices)
        if (v->stream && v->wanted)
            pumpStream(*v);
    // Finished sources go before the buffer pass, so the clips they held can lose their buffers in
    // the same update.
    releaseFinished();
    updateReverb();
    releaseUnusedBuffers();
}

} // namespace qg
