#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

class AudioSource;

// The players of single clips outside levels; kept across scene loads and
// grown by five whenever all are busy.
class OneShotSound : public Component
{
public:
    static constexpr int CACHE_STEP = 5;

    const char* TypeName() const override { return "OneShotSound"; }

    static void CacheOneShots(int num);
    // Plays on the first idle player.
    static void Play(ClipPtr clip, const Vec3& position, float volume, bool is2DSound);

    AudioSource* Source() const { return source; }

private:
    AudioSource* source = nullptr;
};

} // namespace qg
