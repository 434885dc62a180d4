#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/core/maths.h"

namespace qg
{

class PlaySound;
class Transform;

// What the sound manager needs of the running level; the level driver
// hands itself to SoundManager::SetLevel while its scene is loaded.
class SoundLevel
{
public:
    virtual ~SoundLevel() = default;
    // A pooled sound object of SoundManager::SOUND_TEMPLATE at position under
    // parent, from the level's asset library; null when the pool has none.
    virtual PlaySound* LendSound(const Vec3& position, Transform* parent) = 0;
    // The level's own win or death stinger for MUSIC_STINGER_WIN or
    // MUSIC_STINGER_DEATH.
    virtual SoundEffectClip GetStinger(SoundEffectClip stinger) = 0;
};

} // namespace qg
