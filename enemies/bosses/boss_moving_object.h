#pragma once

#include "core/sound/sound_effect_clip.h"
#include "units/movement/moving_object.h"

#include <vector>

namespace qg
{

// A boss's body: every footstep sounds and rumbles the camera, fully
// within 5 of the hero, fading out towards 50.
class BossMovingObject : public MovingObject
{
public:
    QG_COMPONENT(BossMovingObject)

    static constexpr float SHAKE_DECAY = 0.007f;

    bool camshakeOnFootstep = true;
    float cameraShakeAtNearest = 0.05f;
    float camshakeMinDistance = 5.0f;
    float camshakeMaxDistance = 50.0f;
    std::vector<SoundEffectClip> footstepSounds;

    void HandleFootstep() override;
    // The share of the nearest shake at that distance from the hero.
    float ShakeFactor(float distance) const;
};

} // namespace qg
