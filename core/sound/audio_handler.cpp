/*
 * Plays the sounds of an object by drawing an entry and a clip from its SoundScheme and handing
 * them to the SoundManager. Both ways of playing go through pick, which finds the clip, and start,
 * which swaps the tracked sound. One sound is tracked at a time, so Stop reaches just the latest
 * one started.
 */
#include "core/sound/audio_handler.h"

#include "core/sound/play_sound.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace qg
{

// Leaves out the current sound and its handler id: they belong to the source object's
// subscription, and a copy must not cancel it.
AudioHandler::AudioHandler(const AudioHandler& other)
    : Component(other), sounds(other.sounds), force2DSound(other.force2DSound)
{
}

void AudioHandler::Awake()
{
    if (sounds)
        sounds->Init();
}

void AudioHandler::OnDestroy()
{
    forgetCurrent();
}

void AudioHandler::SetSounds(std::shared_ptr<SoundScheme> scheme)
{
    sounds = std::move(scheme);
    if (sounds)
        sounds->Init();
}

void AudioHandler::Play(SoundType type, bool playAtPosition)
{
    bool withPosition = playAtPosition && !force2DSound;
    Play(type, withPosition ? GetTransform()->Position() : Vec3(0.0f));
}

const SoundItem* AudioHandler::pick(SoundType type, ClipPtr& clip) const
{
    if (!sounds)
    {
        LogWarning("SoundScheme missing");
        return nullptr;
    }
    const SoundItem* entry = sounds->Get(type);
    clip = entry ? entry->Clip() : nullptr;
    return clip ? entry : nullptr;
}

void AudioHandler::Play(SoundType type, const Vec3& position)
{
    ClipPtr clip;
    const SoundItem* entry = pick(type, clip);
    if (!entry)
        return;
    Vec3 at = force2DSound ? Vec3(0.0f) : position;
    // A one-channel clip plays at twice the entry's volume.
    float volume = entry->Volume() * (clip->Channels() < 2 ? 2.0f : 1.0f);
    // A time of 0 makes start play the clip once instead of looping it.
    start(clip, at, volume, 0.0f, nullptr);
}

void AudioHandler::PlayLoop(SoundType type, float time)
{
    PlayLoop(type, GetTransform()->Position(), time, nullptr);
}

void AudioHandler::PlayLoop(SoundType type, const Vec3& position, float time, Transform* parentContainer)
{
    ClipPtr clip;
    const SoundItem* entry = pick(type, clip);
    if (!entry)
        return;
    start(clip, position, entry->Volume(), time, parentContainer);
}

void AudioHandler::forgetCurrent()
{
    // The id is valid for this sound alone, so unsubscribe before the reference is dropped.
    if (PlaySound* sound = currentSound.Get())
        sound->UnsubscribeIsDisabled(currentHandler);
    currentSound.Reset();
    currentHandler = 0;
}

void AudioHandler::start(const ClipPtr& clip, const Vec3& position, float volume, float time,
                         Transform* parentContainer)
{
    // The old sound plays on to its end.
    forgetCurrent();
    SoundManager* manager = SoundManager::Instance();
    if (!manager)
        return;
    PlaySound* sound = time != 0.0f ? manager->PlayLoop(clip, position, volume, time, parentContainer)
                                    : manager->PlayClip(clip, position, volume);
    if (!sound)
        return;
    currentSound.Reset(sound);
    // The callback may outlive this component, so it holds a Ref and checks it rather than
    // capturing this. It clears the tracking once the pooled sound is disabled, before the pool
    // can hand that object to another user.
    currentHandler = sound->SubscribeIsDisabled(
        [self = Ref<AudioHandler>(this)](IPooledObject*)
        {
            if (AudioHandler* handler = self.Get())
                handler->forgetCurrent();
        });
}

void AudioHandler::Stop()
{
    if (PlaySound* sound = currentSound.Get())
        sound->Stop();
}

} // namespace qg
