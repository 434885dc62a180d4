/*
 * Tosses a pick-up up and back down, then keeps it hovering and turning. Start records the resting
 * pose and switches the collider off; Step, fed by Update with the frame and game time, moves the
 * target around that pose and switches the collider on at landing. Start has to run first, as Step
 * does nothing without a target.
 */
#include "units/loot/dropping_object.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace qg
{

void DroppingObject::Start()
{
    if (!targetTransform)
        targetTransform = GetTransform();
    Transform* holder = targetTransform->Parent() ? targetTransform->Parent() : GetTransform();
    myCollider = holder->GetGameObject()->GetComponent<Collider>();
    if (!myCollider)
        myCollider = GetGameObject()->GetComponent<Collider>();
    if (myCollider)
        myCollider->SetEnabled(false);
    myPosition = targetTransform->LocalPosition();
    myRotation = targetTransform->LocalEulerAngles();
    state = State::Throw;
    curDir = 1.0f;
    time = 0.0f;
    rotTime = 0.0f;
    Random& random = Random::Global();
    const float turns = random.Range(throwMinRot, throwMaxRot);
    // 3 to 4 turns give 1080 to 1440 degrees about x. Step blends the angles as plain numbers, so
    // the whole turns are really spun.
    startRotation = Vec3(turns * 360.0f, random.Range(0.0f, 360.0f), 0.0f);
    targetTransform->SetLocalEulerAngles(startRotation);
}

void DroppingObject::Update()
{
    Step(Time::DeltaTime(), Time::GameTime());
}

void DroppingObject::Step(float deltaTime, double gameTime)
{
    if (!targetTransform)
        return;
    constexpr float halfPi = 1.5707964f;
    if (state == State::Throw)
    {
        time += deltaTime * curDir;
        if (time >= throwDuration)
        {
            time = throwDuration;
            curDir = -1.0f;
        }
        // The strict test keeps a first frame of zero length, where time is still 0, from counting
        // as the landing.
        if (time < 0.0f)
        {
            targetTransform->SetLocalEulerAngles(myRotation);
            targetTransform->SetLocalPosition(myPosition);
            if (myCollider)
                myCollider->SetEnabled(true);
            time = 0.0f;
            state = State::Rotate;
            return;
        }
        // With a duration of 0.3, a time of 0.1 gives the sine of 30 degrees, so the object is 1.5
        // above its rest height.
        targetTransform->SetLocalPosition(
            Vec3(0.0f, myPosition.y + throwDistance * std::sin(time / throwDuration * halfPi), 0.0f));
        rotTime += deltaTime;
        const float t = std::min(1.0f, rotTime / (throwDuration * 2.0f));
        targetTransform->SetLocalEulerAngles(Vec3(startRotation.x + (myRotation.x - startRotation.x) * t,
                                                  startRotation.y + (myRotation.y - startRotation.y) * t,
                                                  0.0f));
        return;
    }
    const double phase = gameTime * 2.0 * 3.14159265358979 / interval;
    targetTransform->SetLocalPosition(Vec3(0.0f, myPosition.y + distance * float(std::sin(phase)), 0.0f));
    const Quat turn = glm::angleAxis(glm::radians(degPerSec * deltaTime), Vec3(0.0f, 1.0f, 0.0f));
    targetTransform->SetRotation(turn * targetTransform->Rotation());
}

} // namespace qg
