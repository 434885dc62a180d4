/*
 * Keeps the play state on the frame clock and treats the backend voice as something that may come
 * and go. Play lists the source with the device and starts a voice if it is heard; each tick then
 * runs syncPosition and advance, after which the device gives or takes voices through startVoice
 * and releaseVoice. Setters write params first and push them only to a live voice, so a later
 * voice starts with the current values.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace qg
{

// The voice, list entry and play state are not copied: the copy is silent and unlisted until it
// needs a voice or is played.
AudioSource::AudioSource(const AudioSource& other) : Component(other), clip(other.clip), params(other.params)
{
}

AudioSource::~AudioSource()
{
    releaseVoice();
    if (registered)
    {
        auto& list = AudioDevice::sources();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void AudioSource::attach()
{
    if (!registered)
    {
        AudioDevice::sources().push_back(this);
        registered = true;
    }
}

void AudioSource::ensureVoice()
{
    attach();
    if (hasVoice())
        return;
    voice = AudioDevice::Backend().CreateVoice();
    generation = AudioDevice::Generation();
    // With no voice to be had, the source still counts as playing, just unheard.
    if (!voice)
        return;
    if (GetTransform())
        params.position = GetTransform()->Position();
    AudioDevice::Backend().SetParams(voice, params);
    AudioDevice::Backend().SetClip(voice, clip);
}

bool AudioSource::hasVoice() const
{
    return voice && generation == AudioDevice::Generation();
}

void AudioSource::startVoice(float seconds)
{
    ensureVoice();
    if (!hasVoice())
        return;
    AudioDevice::Backend().Play(voice);
    // A source coming back into hearing 3 seconds into its clip seeks there; a fresh Play passes 0
    // and needs no seek.
    if (seconds > 0.0f)
        AudioDevice::Backend().Seek(voice, seconds);
    if (paused)
        AudioDevice::Backend().Pause(voice);
}

void AudioSource::releaseVoice()
{
    if (hasVoice())
        AudioDevice::Backend().DestroyVoice(voice);
    voice = 0;
}

void AudioSource::pushParams()
{
    if (hasVoice())
        AudioDevice::Backend().SetParams(voice, params);
}

void AudioSource::syncPosition()
{
    if (!playing || !params.Is3D() || !GetTransform())
        return;
    Vec3 p = GetTransform()->Position();
    if (p == params.position)
        return;
    params.position = p;
    pushParams();
}

void AudioSource::SetClip(ClipPtr value)
{
    clip = std::move(value);
    AudioDevice::Backend().Prepare(clip);
    // playTime may keep its old value here, because Play resets it.
    playing = false;
    paused = false;
    releaseVoice();
}

void AudioSource::SetVolume(float value)
{
    params.volume = std::clamp(value, 0.0f, 1.0f);
    pushParams();
}

void AudioSource::SetLoop(bool value)
{
    params.loop = value;
    pushParams();
}

void AudioSource::SetSpatialBlend(float value)
{
    params.spatialBlend = std::clamp(value, 0.0f, 1.0f);
    pushParams();
}

void AudioSource::SetMinDistance(float value)
{
    params.minDistance = std::max(0.0f, value);
    pushParams();
}

void AudioSource::SetMaxDistance(float value)
{
    params.maxDistance = std::max(0.0f, value);
    pushParams();
}

void AudioSource::Play()
{
    if (!clip)
        return;
    attach();
    if (GetTransform())
        params.position = GetTransform()->Position();
    playing = true;
    paused = false;
    playTime = 0.0f;
    playedIn = AudioDevice::Generation();
    if (AudioDevice::hears(*this))
    {
        // A voice kept from an earlier Play gets the new position here, since ensureVoice sends
        // params only to a new one.
        pushParams();
        startVoice(0.0f);
    }
    else
        releaseVoice();
}

void AudioSource::Stop()
{
    if (hasVoice())
        AudioDevice::Backend().Stop(voice);
    releaseVoice();
    playing = false;
    paused = false;
    playTime = 0.0f;
}

void AudioSource::Pause()
{
    if (hasVoice())
        AudioDevice::Backend().Pause(voice);
    // Pausing a source that is not playing must not leave it marked as paused.
    paused = playing;
}

void AudioSource::UnPause()
{
    paused = false;
    if (hasVoice())
        AudioDevice::Backend().UnPause(voice);
}

bool AudioSource::IsPlaying() const
{
    // A new device silences what the old one played.
    return playing && playedIn == AudioDevice::Generation();
}

void AudioSource::advance(float realSeconds)
{
    if (!playing || paused || !clip)
        return;
    playTime += realSeconds;
    float length = clip->Length();
    if (playTime < length)
        return;
    // The overshoot carries into the next round: with a 2.5 second clip, 2.6 becomes 0.1. A clip
    // of zero length ends instead, as fmod by zero gives NaN.
    if (params.loop && length > 0.0f)
        playTime = std::fmod(playTime, length);
    else
    {
        playing = false;
        playTime = 0.0f;
        releaseVoice(); // the device lets what is left of the clip play out
    }
}

void AudioSource::OnDisable()
{
    Stop();
}

} // namespace qg
