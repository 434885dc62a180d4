/*
 * Show only notes the start and length of a lift; Update derives the height from the elapsed game
 * time, so a new Show during a lift begins the curve again.
 */
#include "units/combat/push_up_effect.h"

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "units/parts/mono_holder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qg
{

void PushUpEffect::Show(float time)
{
    isActive = true;
    startTime = Time::GameTime();
    showDuration = time;
}

void PushUpEffect::Update()
{
    if (!isActive)
        return;
    if (!monoHolder)
        monoHolder = MonoHolder::Of(*GetGameObject());
    // A lift without length ends at once, back at rest.
    const float t =
        showDuration > 0.0f
            ? std::clamp(static_cast<float>((Time::GameTime() - startTime) / showDuration), 0.0f, 1.0f)
            : 1.0f;
    // The height is 4 * sin(pi * t): about 2.8 at t = 0.25, 4 at 0.5 and back to 0 at 1. It
    // replaces the whole local position, so x and z become 0 as well.
    if (Transform* model = monoHolder->ModelTransform())
        model->SetLocalPosition(Vec3(0.0f, std::sin(t * std::numbers::pi_v<float>) * pushUpHeight, 0.0f));
    if (t >= 1.0f)
        isActive = false;
}

void PushUpEffect::RemapReferences(const ObjectMap& map)
{
    map.Remap(monoHolder);
}

} // namespace qg
