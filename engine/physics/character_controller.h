#pragma once

#include "engine/physics/capsule_volume.h"

namespace qg
{

class CharacterController;

// What a character controller ran into during one Move.
struct ControllerHit
{
    CharacterController* controller = nullptr;
    Collider* collider = nullptr; // valid during the hook only
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 moveDirection{0.0f};
    float moveLength = 0.0f;

    GameObject* Object() const;
};

// Which sides of the controller touched something during the last Move.
enum CollisionFlags : unsigned
{
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4
};

// An upright capsule moved by Move: it stops at the colliders it meets and
// slides along them. Each collider it runs into during a Move reaches the
// OnControllerHit hook of the components on the controller's object once.
class CharacterController : public CapsuleVolume
{
public:
    QG_COMPONENT(CharacterController)

    // Gap kept between the capsule and what it stops at.
    float SkinWidth() const { return skinWidth; }
    void SetSkinWidth(float value) { skinWidth = glm::max(0.0001f, value); }

    // Moves the object by delta (world units), colliding and sliding. A
    // controller that is switched off does not move.
    unsigned Move(const Vec3& delta);
    unsigned LastCollisionFlags() const { return lastFlags; }
    bool IsGrounded() const { return (lastFlags & CollisionBelow) != 0; }

protected:
    int axis() const override { return 1; }
    bool followsRotation() const override { return false; }

private:
    float skinWidth = 0.01f;
    unsigned lastFlags = CollisionNone;
};

} // namespace qg
