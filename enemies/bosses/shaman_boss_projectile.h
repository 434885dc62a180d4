#pragma once

#include "core/sound/sound_effect_clip.h"
#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "units/projectiles/projectile.h"

#include <string>
#include <vector>

namespace qg
{

class ParticleSystem;
class SoundFader;

// The act I shaman's orb: it turns slowly after the hero's chest for four
// seconds, then flies on straight while its light and sound fade; after a
// strike it lingers without collider until its particles have died away.
class ShamanBossProjectile : public Projectile
{
public:
    QG_COMPONENT(ShamanBossProjectile)

    float followingDamp = 1.5f; // radians per second
    float maxLifeTime = 4.0f;
    float fadeDur = 1.0f;
    SoundEffectClip soundFX = SoundEffectClip::NONE;
    // The pooled effect where the orb strikes (a path below "Models/").
    std::string impactFX;

    void Awake() override;
    // Ends the flight: no more homing, the fade begins.
    void Deactivate();

    float CurLifeTime() const { return curLifeTime; }
    float Opacity() const { return opacity; }
    bool IsFading() const { return fadeOut; }
    float MaxFadeTime() const { return maxFadeTime; }

protected:
    void init() override;
    void updatePosition() override;
    void Activate(bool nowActive) override;
    void HandleHitUnit() override;

private:
    Vec3 chestPoint() const;
    bool colliderOn() const;
    void beginFade();
    void hideMeshes();

    float curLifeTime = 0.0f;
    float opacity = 1.0f;
    bool fadeOut = false;
    float maxFadeTime = 0.0f;
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<float> particleAlphas;
    Ref<SoundFader> sound;
};

} // namespace qg
