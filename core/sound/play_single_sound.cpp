/*
 * Passes the "Play" event, registered in Awake, on to the sound manager; without a manager nothing
 * plays.
 */
#include "core/sound/play_single_sound.h"

#include "core/sound/sound_manager.h"

namespace qg
{

void PlaySingleSound::Awake()
{
    RegisterHandler("Play", [this](std::string_view) { Play(); });
}

void PlaySingleSound::Play()
{
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlayClip(clip, 0.8f);
}

} // namespace qg
