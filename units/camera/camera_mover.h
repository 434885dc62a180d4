#pragma once

#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

// Drifts the camera, or the point it looks at, around where it started.
class CameraMover : public Component
{
public:
    QG_COMPONENT(CameraMover)

    enum class MovementType
    {
        Camera = 0,
        LookAt = 1
    };

    MovementType type = MovementType::LookAt;
    float offset = 0.5f;
    bool x = true;
    bool y = true;
    bool z = true;
    float intervals = 2.0f;
    float lookAtDistance = 5.0f;
    Vec3 initialPosition{0.0f};
    Vec3 lastPosition{0.0f};
    Vec3 targetPosition{0.0f};
    Vec3 lookAtPosition{0.0f};
    float timer = 0.0f;

    void Start() override;
    void Update() override;

private:
    Routine PickAnotherPosition();
    void pickTarget();

    // A camera effect: it never draws from the game's generator.
    Random drift{0x6d6f7665u};
};

} // namespace qg
