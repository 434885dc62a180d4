#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "units/movement/moving_object.h"

namespace qg
{

class Transform;

// A top-down follower that leads the hero's walk a little and tilts while it
// runs.
class MovableCam : public Component
{
public:
    QG_COMPONENT(MovableCam)

    float generalSpeed = 1.0f;
    float offsetSpeed = 0.2f;
    float rotationSpeed = 3.0f;
    Vec3 offset{0.0f, 7.0f, -5.0f};
    Vec3 stdRotation{45.0f, 0.0f, 0.0f};
    float maxZOffset = 1.2f;
    float maxXOffset = 5.0f;
    float maxMovementAngleX = 8.0f;
    Vec3 camOffset{0.0f};
    Vec3 curPosition{0.0f};
    Vec3 process{0.0f};

    MovingObject* Target() const { return target.Get(); }
    void SetTarget(MovingObject* value) { target = value; }
    void ClearTarget() { target = {}; }
    const Vec3& TargetPosition() const { return targetPosition; }
    void SetTargetPosition(const Vec3& value) { targetPosition = value; }
    float DistanceToTarget() const;

    // Takes the hero as target and turns the stick with the view.
    void StartUnit();
    void LateUpdate() override;

private:
    Transform* rig() const;
    void followHero(MovingObject& hero, float frameTime);

    Ref<MovingObject> target;
    Vec3 targetPosition{0.0f};
};

} // namespace qg
