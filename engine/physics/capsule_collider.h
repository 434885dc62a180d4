#pragma once

#include "engine/physics/capsule_volume.h"

namespace qg
{

// A capsule along the object's x, y or z axis.
class CapsuleCollider : public CapsuleVolume
{
public:
    QG_COMPONENT(CapsuleCollider)

    enum Axis
    {
        X = 0,
        Y = 1,
        Z = 2
    };

    int Direction() const { return direction; }
    void SetDirection(int axis);

protected:
    int axis() const override { return direction; }

private:
    int direction = Y;
};

} // namespace qg
