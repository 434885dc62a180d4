#pragma once

#include "engine/core/handle.h"
#include "units/projectiles/projectile.h"

#include <vector>

namespace qg
{

class GameObject;
class ParticleSystem;

// Marks the hero's position, follows him while targeting, then strikes the
// marked spot after a short delay: a unit inside during the half second of
// the cast is hit, at most one. Back to its pool when the cast is over.
class LichCasterProjectile : public Projectile
{
public:
    QG_COMPONENT(LichCasterProjectile)
    void RemapReferences(const ObjectMap& map) override;

    float targetingTime = 3.0f;
    Ref<GameObject> targetFXContainer;
    Ref<GameObject> castFXContainer;

    bool IsTargeting() const { return isTargeting; }

    void Awake() override;

protected:
    void init() override;
    void updatePosition() override;
    void Activate(bool nowActive) override;
    void HandleHitUnit() override;

private:
    Routine Targeting();
    static void play(const std::vector<Ref<ParticleSystem>>& systems);
    static void stop(const std::vector<Ref<ParticleSystem>>& systems);
    void stopAll();

    std::vector<Ref<ParticleSystem>> targetingParticleSystems;
    std::vector<Ref<ParticleSystem>> castingParticleSystems;
    bool isTargeting = false;
};

} // namespace qg
