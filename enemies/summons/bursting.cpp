/*
 * Sets a random yaw and schedules the object's delayed removal in Start, so no Update is needed.
 */
#include "enemies/summons/bursting.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace qg
{

void Bursting::Start()
{
    GetTransform()->SetRotation(YawRotation(float(Random::Global().Range(0, 360))));
    Destroy(GetGameObject(), removeTime);
}

} // namespace qg
