#pragma once

#include "engine/physics/collider.h"

namespace qg
{

// A cylinder with half-sphere ends, Height long overall (never shorter than
// its diameter) along the object's x, y or z axis.
class CapsuleCollider : public Collider
{
public:
    QG_COMPONENT(CapsuleCollider)

    enum Axis
    {
        X = 0,
        Y = 1,
        Z = 2
    };

    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    int Direction() const { return direction; }
    void SetDirection(int axis);
    Bounds LocalBounds() const override;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
    bool shapeContains(const Vec3& point, const Vec3& scale) const override;

private:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = Y;
};

} // namespace qg
