/*
 * Declares a box-shaped collider that stores its size unscaled and applies scale only when
 * building or testing the shape.
 */
#pragma once

#include "engine/physics/collider.h"

namespace qg
{

class BoxCollider : public Collider
{
public:
    QG_COMPONENT(BoxCollider)

    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& value);
    Bounds LocalBounds() const override;

protected:
    std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const override;
    bool shapeContains(const Vec3& point, const Vec3& scale) const override;

private:
    // Full edge lengths, not half extents.
    Vec3 size{1.0f};
};

} // namespace qg
