#pragma once

#include "core/sound/sound_type.h"
#include "engine/audio/audio_clip.h"

#include <vector>

namespace qg
{

// One entry of a sound set: a kind, its volume and the clips it picks from.
class SoundItem
{
public:
    SoundType type = SoundType::Custom;
    float volume = 1.0f;
    std::vector<ClipPtr> sounds;

    // A clip picked uniformly at random; null when there is none.
    ClipPtr Clip() const;
    float Volume() const { return volume; }
    void Add(ClipPtr clip);
    void Add(const std::vector<ClipPtr>& clips);
};

} // namespace qg
