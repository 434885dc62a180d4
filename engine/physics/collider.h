#pragma once

#include "engine/assets/bounds_provider.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace qg
{

class CapsuleVolume;
class PhysicsWorld;

// Base of every collision volume. A collider takes its place from its
// object's world transform (moved by Center in the object's space) and its
// layer from the object. It is in the physics world while it is switched on
// and its object is active; a trigger reports the colliders inside it through
// the trigger hooks of the components on both objects and blocks nothing.
class Collider : public Component, public BoundsProvider, private TransformListener
{
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool IsTrigger() const override { return trigger; }
    void SetTrigger(bool value);
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& value);

    // In the space of the collider's object, Center included.
    Bounds LocalBounds() const override = 0;
    // Axis-aligned box around the collider in world space.
    Bounds WorldBounds() const;
    // Whether a world point lies inside the volume (a mesh has no inside).
    bool ContainsPoint(const Vec3& worldPoint) const;
    // In the physics world right now.
    bool IsInWorld() const { return physics != nullptr; }
    // This collider as a capsule, or null: a cheap test for round bodies.
    virtual const CapsuleVolume* AsCapsule() const { return nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The shape for the given absolute world scale of the object.
    virtual std::unique_ptr<btCollisionShape> makeShape(const Vec3& scale) const = 0;
    // A point in the shape's own frame (scale applied, rotation and centre removed).
    virtual bool shapeContains(const Vec3& point, const Vec3& scale) const = 0;
    // Whether the volume turns with the object; a character controller stays upright.
    virtual bool followsRotation() const { return true; }
    // Size settings changed: the shape is rebuilt at the next sync.
    void shapeChanged();
    // The shape in the physics world now (null while it has none).
    const btCollisionShape* currentShape() const { return shape.get(); }

private:
    friend class PhysicsWorld;
    void OnTransformChanged() override;
    struct Pose
    {
        Vec3 position{0.0f};
        Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vec3 scale{1.0f};
    };
    Pose currentPose() const;

    bool trigger = false;
    Vec3 center{0.0f};

    // Runtime state, never copied.
    PhysicsWorld* physics = nullptr;
    std::unique_ptr<btCollisionObject> body;
    std::unique_ptr<btCollisionShape> shape;
    Pose syncedPose;
    uint64_t syncStamp = 0;   // Transform change stamp the pose was taken at
    uint64_t enableOrder = 0; // when it was switched on: orders query results
    uint32_t movedAtStep = 0; // the physics step it last moved in
    bool shapeDirty = true;
    bool syncQueued = false; // waits in the world's list of colliders to sync
    uint64_t serial;
};

} // namespace qg
