#pragma once

#include "engine/core/handle.h"
#include "units/projectiles/arc_projectile.h"

#include <string>

namespace qg
{

class MeshRenderer;
class ParticleSystem;
class WeaponTrail;

// The arc kinds, named after what they throw. Template paths (explosion,
// fireSpawn) are full resource paths of pooled or plain templates.

class AxeProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(AxeProjectile)

protected:
    float pitch() const override { return 90.0f; }
};

class SpearProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(SpearProjectile)

protected:
    float pitch() const override { return 90.0f; }
    void Activate(bool nowActive) override;
    void HandleHitUnit() override;
};

// Flies to the aimed point lowered by 2 and explodes there.
class RocketProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(RocketProjectile)
    std::string explosion;

protected:
    void init() override;
    float pitch() const override { return 90.0f; }
    void endOfFlight() override;
};

class IceProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(IceProjectile)

protected:
    float pitch() const override { return 180.0f; }
};

class LichWizardProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(LichWizardProjectile)

protected:
    float pitch() const override { return 180.0f; }
};

class SlimeProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(SlimeProjectile)

protected:
    void init() override;
    float pitch() const override { return 180.0f; }
    // Emission, renderer and trigger together.
    void Activate(bool nowActive) override;

private:
    Ref<ParticleSystem> emiter;
    Ref<MeshRenderer> meshRenderer;
};

// A fire pot: leaves a burning patch where it lands.
class FireProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(FireProjectile)
    std::string fireSpawn;

protected:
    float pitch() const override { return 180.0f; }
    void endOfFlight() override;
};

// Spins about the axis across its flight and leaves an explosion that is
// not pooled.
class FireBallProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(FireBallProjectile)
    std::string explosion;
    float rotationSpeed = 300.0f;

protected:
    void init() override;
    void orient(const Vec3& previous) override;
    void endOfFlight() override;
    void Activate(bool nowActive) override;

private:
    Vec3 dir{0.0f};
};

// Chases the hero: its aimed point follows him at a limited speed.
class MageProjectile : public ArcProjectile
{
public:
    QG_COMPONENT(MageProjectile)
    float maxTargetCorrectionPerSec = 3.5f;

protected:
    void init() override;
    void beforeStep() override;
    void orient(const Vec3&) override {}
    void Activate(bool nowActive) override;

private:
    Ref<ParticleSystem> emiter;
    Ref<WeaponTrail> trail;
};

} // namespace qg
