#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

class Collider;
class Transform;

// The toss and hover of a dropped pick-up; it can be collected once it lands.
class DroppingObject : public Component
{
public:
    QG_COMPONENT(DroppingObject)

    enum class State
    {
        Throw = 0,
        Rotate = 1
    };
    static constexpr float throwDistance = 3.0f;
    static constexpr float throwMinRot = 3.0f;
    static constexpr float throwMaxRot = 4.0f;
    static constexpr float distance = 0.2f;
    static constexpr float interval = 1.5f;
    static constexpr float degPerSec = 120.0f;

    State state = State::Throw;
    float throwDuration = 0.3f;
    Vec3 startRotation{0.0f};
    Transform* targetTransform = nullptr;
    Collider* myCollider = nullptr;
    Vec3 myPosition{0.0f};
    Vec3 myRotation{0.0f};
    float time = 0.0f;
    float rotTime = 0.0f;
    float curDir = 1.0f;

    void Start() override;
    void Update() override;
    // One frame of the toss or hover at that game time.
    void Step(float deltaTime, double gameTime);
};

} // namespace qg
