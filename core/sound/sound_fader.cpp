/*
 * Moves a sound's volume towards a target over time and removes the sound when it is finished.
 * FadeTo only records the fade; Update then steps the volume while the sound plays, and
 * applyVolume sends volume times master volume to the source. A fader that ends by itself goes
 * through remove, which raises willBeRemoved before it destroys the game object.
 */
#include "core/sound/sound_fader.h"

#include "core/helpers/custom_time.h"
#include "core/sound/sound_scheme.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace qg
{

// From volume 0.2 to target 1.0 over 2 seconds, fadeAmount is 0.8, so an update of 0.5 seconds
// adds 0.2. A duration of zero or less jumps to the target.
void BaseSoundFader::FadeTo(float target, float dur)
{
    targetVolume = target;
    fadeDur = dur;
    fadeAmount = target - volume;
}

void BaseSoundFader::SetMasterVolume(float value)
{
    masterVolume = value;
    applyVolume();
}

void BaseSoundFader::SetVolume(float value)
{
    volume = value;
    targetVolume = value;
    applyVolume();
}

void BaseSoundFader::applyVolume()
{
    if (removed || !IsPlaying())
        return;
    SetSourceVolume(volume * masterVolume);
    if (volume == 0.0f && targetVolume == 0.0f && removeAfterPlaying)
    {
        Stop();
        remove();
    }
}

void BaseSoundFader::remove()
{
    if (removed)
        return;
    // Set before the event is raised, so a call that comes back here from a handler does nothing.
    removed = true;
    willBeRemoved.Raise(this);
    Destroy(GetGameObject());
}

void BaseSoundFader::Update()
{
    if (removed)
        return;
    if (IsPlaying() && volume != targetVolume)
    {
        if (fadeDur <= 0.0f)
            volume = targetVolume;
        else
        {
            volume += fadeAmount / fadeDur * CustomTime::DeltaTime();
            bool passed = fadeAmount > 0.0f ? volume > targetVolume : volume < targetVolume;
            if (passed)
                volume = targetVolume;
        }
        applyVolume();
    }
    // hasPlayed spares a fader that is still waiting for its first Play; it would otherwise be
    // removed at once.
    if (!removed && hasPlayed && removeAfterPlaying && !IsPlaying())
        remove();
}

void SoundFader::SetClip(ClipPtr clip, bool stopAtEnd)
{
    volume = 0.0f;
    autostop = stopAtEnd;
    if (!source)
        source = GetGameObject()->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    applyVolume();
}

void SoundFader::SetScheme(std::shared_ptr<SoundScheme> set, bool stopAtEnd)
{
    // The scheme is kept because item is a bare pointer obtained from it.
    scheme = std::move(set);
    item = scheme ? scheme->Get() : nullptr;
    SetClip(item ? item->Clip() : nullptr, stopAtEnd);
}

void SoundFader::Play(bool loop)
{
    if (!source || source->IsPlaying() || !source->Clip())
        return;
    source->SetLoop(loop);
    hasPlayed = true;
    // Starting leaves the source at its own volume: the fader's volume goes
    // on with the next fade step or volume change.
    source->Play();
}

bool SoundFader::IsPlaying() const
{
    return source && source->IsPlaying();
}

void SoundFader::Stop()
{
    if (source)
        source->Stop();
    if (removeAfterPlaying)
        remove();
}

void SoundFader::SetSourceVolume(float output)
{
    if (source)
        source->SetVolume(item ? output * item->Volume() : output);
}

} // namespace qg
