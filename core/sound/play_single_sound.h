#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/scene/component.h"

namespace qg
{

// Plays one clip when a control or an animation event ("Play") calls it.
class PlaySingleSound : public Component
{
public:
    QG_COMPONENT(PlaySingleSound)

    SoundEffectClip clip = SoundEffectClip::UNDEFINED;

    void Play();
    void Awake() override;
};

} // namespace qg
