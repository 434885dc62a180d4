#pragma once

#include "units/projectiles/projectile.h"

namespace qg
{

// A projectile flying a quadratic arc from its start to the aimed point in
// totalDistance / speed seconds; the arc's middle control point lies height
// above the line, so it peaks height / 2 above it. At the aimed point it
// rests one frame, does its kind's end step and goes back to its pool.
class ArcProjectile : public Projectile
{
public:
    float TotalDistance() const { return totalDistance; }
    float Process() const { return process; }

protected:
    void init() override;
    void updatePosition() override;
    void Activate(bool) override {}

    // The kind's step when the flight is over, before it switches off.
    virtual void endOfFlight() {}
    // Before each step: kinds that chase a moving point move targetPos.
    virtual void beforeStep() {}
    // After each step: the kind's turn. The base faces the last position
    // and adds pitch() about the local x axis.
    virtual void orient(const Vec3& previous);
    virtual float pitch() const { return 0.0f; }

    float totalDistance = 0.0f;
    float process = 0.0f;
};

} // namespace qg
