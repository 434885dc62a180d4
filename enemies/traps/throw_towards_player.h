#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace qg
{

// Moves a freshly dropped object in a straight line onto free ground near
// the hero: 20, 40, ... 180 degrees off the line to the hero, all to one
// side, at a distance clamped to [minDist, maxDist]; straight to the hero
// when every way is blocked. The part goes once the object has landed.
class ThrowTowardsPlayer : public Component
{
public:
    QG_COMPONENT(ThrowTowardsPlayer)

    static constexpr int TRIES = 9;
    static constexpr float STEP_DEGREES = 20.0f;

    float throwTime = 1.0f;
    float minDist = 4.0f;
    float maxDist = 8.0f;

    void Start() override;
    void Update() override;

    const Vec3& TargetPosition() const { return targetPosition; }
    bool FoundPlace() const { return foundPlace; }

private:
    Vec3 startPosition{0.0f};
    Vec3 targetPosition{0.0f};
    Vec3 targetDir{0.0f};
    bool foundPlace = false;
    float curTime = 0.0f;
};

} // namespace qg
