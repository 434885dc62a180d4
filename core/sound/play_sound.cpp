/*
 * Runs a pooled sound from start to return. Both play methods end in start, which sets up the
 * source and schedules returnAfter; that wait, or an early Stop, then reports the object as
 * disabled.
 */
#include "core/sound/play_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

#include <sstream>

namespace qg
{

void PlaySound::Awake()
{
    source = GetComponent<AudioSource>();
    if (!source)
        source = GetGameObject()->AddComponent<AudioSource>();
}

AudioSource* PlaySound::Source() const
{
    return source;
}

Routine PlaySound::returnAfter(float seconds)
{
    co_await WaitForSeconds{seconds};
    // Cleared first, so that nothing called from NotifyDisabled tries to stop this routine while
    // it is finishing.
    pending = 0;
    NotifyDisabled();
}

void PlaySound::start(ClipPtr clip, float volume, bool loop, float returnTime)
{
    if (!source)
        Awake();
    // A wait left from an earlier sound would end the new one too soon.
    if (pending)
        StopRoutine(pending);
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->Play();
    pending = StartRoutine(returnAfter(returnTime));
}

void PlaySound::Play(ClipPtr clip, float volume, bool is2DSound)
{
    if (!clip)
        return;
    if (!source)
        Awake();
    source->SetSpatialBlend(is2DSound ? 0.0f : 1.0f);
    // Read before the clip is moved away. A clip of 2 seconds returns after 2.1.
    float length = clip->Length();
    start(std::move(clip), volume, false, length + RETURN_MARGIN);
}

void PlaySound::PlayLoop(ClipPtr clip, float volume, float time)
{
    if (!clip)
        return;
    std::ostringstream seconds;
    seconds << time;
    LogMessage("Play Audio Loop " + clip->Name() + " for " + seconds.str() + " seconds");
    start(std::move(clip), volume, true, time);
}

bool PlaySound::IsPlaying() const
{
    return source && source->IsPlaying();
}

void PlaySound::Stop()
{
    if (source)
        source->Stop();
    if (pending)
    {
        StopRoutine(pending);
        pending = 0;
    }
    NotifyDisabled();
}

void PlaySound::ToggleOff()
{
    PooledObject::ToggleOff();
    pending = 0;
    if (source)
        source->SetClip(nullptr);
}

} // namespace qg
