/*
 * Sounds a boss's footsteps and shakes the camera by how near the hero is. HandleFootstep runs the
 * base step, plays a sound at the boss's position, then scales the nearest shake by ShakeFactor.
 */
#include "enemies/bosses/boss_moving_object.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/transform.h"
#include "units/camera/camera_shaker.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

namespace qg
{

float BossMovingObject::ShakeFactor(float d) const
{
    // With limits 5 and 50, a hero at 27.5 gets 1 - 22.5 / 45 = 0.5. Equal limits never reach the
    // division.
    if (d < camshakeMinDistance)
        return 1.0f;
    if (d < camshakeMaxDistance)
        return 1.0f - (d - camshakeMinDistance) / (camshakeMaxDistance - camshakeMinDistance);
    return 0.0f;
}

void BossMovingObject::HandleFootstep()
{
    MovingObject::HandleFootstep();
    Vec3 at = GetTransform()->Position();
    if (AudioHandler* audio = GetComponent<AudioHandler>())
        audio->Play(SoundType::FootStep, at);
    else if (SoundManager* sounds = ScopeOf(*this).Find<SoundManager>().Get();
             sounds && !footstepSounds.empty())
        sounds->PlayRandomClip(footstepSounds, at);
    // Tested after the sound, so a boss without shake is still heard.
    if (!camshakeOnFootstep)
        return;
    UnitManager* units = UnitManager::Of(*this);
    Player* hero = units ? units->Hero() : nullptr;
    CameraShaker* shaker = ScopeOf(*this).Find<CameraShaker>().Get();
    if (!hero || !shaker)
        return;
    float factor = ShakeFactor(glm::length(hero->GetTransform()->Position() - at));
    if (factor > 0.0f)
        shaker->Shake(factor * cameraShakeAtNearest, SHAKE_DECAY);
}

} // namespace qg
