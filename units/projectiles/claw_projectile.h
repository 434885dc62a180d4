#pragma once

#include "units/projectiles/projectile.h"

namespace qg
{

// Homes in on the hero: turns towards his chest by at most maxRotaInDeg a
// frame, speeds up to its speed, and vanishes after maxTravelTime.
class ClawProjectile : public Projectile
{
public:
    QG_COMPONENT(ClawProjectile)
    static constexpr float yOffset = 1.2f;

    float maxRotaInDeg = 0.0f;
    float accelerationPerSec = 10.0f;
    float maxTravelTime = 2.0f;

    float TraveledTime() const { return traveledTime; }
    float CurSpeed() const { return curSpeed; }

protected:
    void init() override;
    void updatePosition() override;
    void Activate(bool nowActive) override;

private:
    Vec3 aimPoint() const;
    void setChildEmission(bool on);

    float traveledTime = 0.0f;
    float curSpeed = 0.0f;
};

} // namespace qg
