/*
 * Eases an object towards target in Update and disables the component on arrival, while Begin
 * reuses an object's existing spring or adds one.
 */
#include "engine/ui/widgets/ui_spring_panel.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/base/ui_panel.h"

#include <cmath>

namespace qg
{

void UiSpringPanel::MoveBy(GameObject& object, const Vec3& offset)
{
    if (auto* panel = object.GetComponent<UiPanel>())
        panel->Move(offset);
    else
        object.GetTransform().SetLocalPosition(object.GetTransform().LocalPosition() + offset);
}

void UiSpringPanel::Update()
{
    float dt = Time::UnscaledDeltaTime();
    Vec3 from = GetTransform()->LocalPosition();
    // The exponential makes the motion independent of frame rate: strength 10 over 0.1 s closes
    // about 63% of the distance, in one frame or in several.
    Vec3 to = glm::mix(from, target, 1.0f - std::exp(-strength * dt));
    if (glm::length(to - target) < DONE_DISTANCE)
        to = target;
    MoveBy(*GetGameObject(), to - from);
    if (to == target)
    {
        // Disabled before the callback, so a handler that calls Begin again leaves the spring
        // running.
        SetEnabled(false);
        if (onFinished)
        {
            // Called through a copy, because Begin inside the handler clears onFinished.
            auto call = onFinished;
            call();
        }
    }
}

UiSpringPanel* UiSpringPanel::Begin(GameObject& object, const Vec3& position, float springStrength)
{
    auto* spring = object.GetComponent<UiSpringPanel>();
    if (!spring)
        spring = object.AddComponent<UiSpringPanel>();
    spring->target = position;
    spring->strength = springStrength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

} // namespace qg
