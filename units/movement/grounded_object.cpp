/*
 * Holds two small parts: one moves its object to the terrain height once and then destroys itself,
 * the other turns its object in each frame.
 */
#include "units/movement/grounded_object.h"

#include "core/context/scope.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{

void GroundedObject::Start()
{
    Transform* t = GetTransform();
    Vec3 p = t->Position();
    t->SetPosition(Vec3(p.x, TerrainManager::Of(ScopeOf(*this)).HeightAt(p), p.z));
    Destroy(this);
}

void GameObjectRotation::Update()
{
    Transform* t = GetTransform();
    float degrees = float(degPerSec) * Time::DeltaTime();
    // Scaled by the frame time: 45 degrees per second over 0.1 seconds turns 4.5 degrees.
    t->SetLocalRotation(t->LocalRotation() * glm::angleAxis(glm::radians(degrees), Vec3(0.0f, 0.0f, 1.0f)));
}

} // namespace qg
