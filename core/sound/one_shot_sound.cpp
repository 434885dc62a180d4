/*
 * Plays single clips on a set of reusable players that survive scene loads. Play searches the
 * world for a player whose source is idle, sets it up afresh and starts it, and calls
 * CacheOneShots for more when none is free.
 */
#include "core/sound/one_shot_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace qg
{

void OneShotSound::CacheOneShots(int num)
{
    World* world = World::Current();
    if (!world)
        return;
    for (int i = 0; i < num; ++i)
    {
        GameObject* object = world->CreateObject("OneShotSound");
        world->DontDestroyOnLoad(object);
        AudioSource* source = object->AddComponent<AudioSource>();
        object->AddComponent<OneShotSound>()->source = source;
    }
}

void OneShotSound::Play(ClipPtr clip, const Vec3& position, float volume, bool is2DSound)
{
    World* world = World::Current();
    if (!world || !clip)
        return;
    // The first pass may find every player busy and add five; the second then searches again with
    // the new ones included.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        for (OneShotSound* player : world->FindObjectsOfType<OneShotSound>())
        {
            if (!player->source || player->source->IsPlaying())
                continue;
            player->GetTransform()->SetPosition(position);
            player->source->SetClip(clip);
            player->source->SetVolume(volume);
            player->source->SetLoop(false);
            // A blend of 0 ignores position, 1 is fully positional.
            player->source->SetSpatialBlend(is2DSound ? 0.0f : 1.0f);
            player->source->Play();
            return;
        }
        CacheOneShots(CACHE_STEP);
    }
}

} // namespace qg
