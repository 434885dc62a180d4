#pragma once

#include "engine/physics/collider.h"

namespace qg
{

// A cylinder with half-sphere ends, Height long overall (never shorter than
// its diameter); base of the capsule collider and the character controller.
class CapsuleVolume : public Collider
{
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    Bounds LocalBounds() const override;
    const CapsuleVolume* AsCapsule() const override { return this; }

protected:
    // 0 x, 1 y, 2 z in the object's space.
    virtual int axis() const = 0;
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
    bool shapeContains(const Vec3& point, const Vec3& scale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
};

} // namespace qg
