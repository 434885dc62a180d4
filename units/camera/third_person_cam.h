#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"
#include "units/movement/moving_object.h"

namespace qg
{

class ControlManager;
class Transform;

// Follows the hero from behind and above; the stick turns with the view.
class ThirdPersonCam : public Component
{
public:
    QG_COMPONENT(ThirdPersonCam)

    Vec2 offset{5.0f, 1.0f}; // distance behind the hero, height
    float lookYOffset = 1.0f;
    float speed = 5.0f;

    MovingObject* Target() const { return target.Get(); }
    void SetTarget(MovingObject* value) { target = value; }
    void ClearTarget() { target = {}; }
    const Vec3& TargetPosition() const { return targetPosition; }
    void SetTargetPosition(const Vec3& value) { targetPosition = value; }

    void Start() override;
    void LateUpdate() override;

private:
    Transform* rig() const;
    Vec3 goalPoint(const MovingObject& hero) const;

    Ref<MovingObject> target;
    Ref<ControlManager> controls;
    Vec3 targetPosition{0.0f};
};

} // namespace qg
