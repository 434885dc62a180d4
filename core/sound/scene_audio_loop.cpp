/*
 * Plays a looping clip from a sound scheme and keeps its volume in line with the options. Start
 * sets up the source and subscribes to volume changes, each of which runs applyVolume again;
 * OnDestroy ends the subscription.
 */
#include "core/sound/scene_audio_loop.h"

#include "core/records/options.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"

namespace qg
{

void SceneAudioLoop::Start()
{
    audioSource = GetComponent<AudioSource>();
    // A source already on the object keeps its own blend and distances.
    if (!audioSource)
    {
        audioSource = GetGameObject()->AddComponent<AudioSource>();
        audioSource->SetSpatialBlend(1.0f);
        audioSource->SetMinDistance(MIN_DISTANCE);
        audioSource->SetMaxDistance(MAX_DISTANCE);
    }
    soundItem = soundScheme ? soundScheme->Get() : nullptr;
    audioSource->SetClip(soundItem ? soundItem->Clip() : nullptr);
    audioSource->SetLoop(true);
    // Needs soundItem, so it comes after the lookup, and before Play so that the loop starts at
    // the right level.
    applyVolume();
    audioSource->Play();
    SoundManager* manager = SoundManager::Instance();
    options = manager ? manager->GetOptions() : nullptr;
    if (options)
        volumeHandler = options->soundVolumeChanged.Add(
            [self = Ref<SceneAudioLoop>(this)]
            {
                if (SceneAudioLoop* loop = self.Get())
                    loop->applyVolume();
            });
}

void SceneAudioLoop::applyVolume()
{
    SoundManager* manager = SoundManager::Instance();
    // An effects volume of 0.5 and an item volume of 0.8 give 0.4.
    float effects = manager ? manager->SoundVolume() : 1.0f;
    if (audioSource)
        audioSource->SetVolume(effects * (soundItem ? soundItem->Volume() : 1.0f));
}

void SceneAudioLoop::Stop()
{
    if (audioSource)
        audioSource->Stop();
}

void SceneAudioLoop::OnDestroy()
{
    if (options)
        options->soundVolumeChanged.Remove(volumeHandler);
    options = nullptr;
}

} // namespace qg
