/*
 * Ties a unit to its spawner and reports to it when the unit is removed or destroyed. The first
 * Remove clears the link, so a second one destroys the object.
 */
#include "units/parts/spawnable.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "units/services/enemy_services.h"

namespace qg
{

void Spawnable::Awake()
{
    birthTime = float(Time::GameTime());
}

void Spawnable::Init(MobSource* source)
{
    spawner = source;
    birthTime = float(Time::GameTime());
}

void Spawnable::Remove()
{
    if (spawner.Get())
        RemoveFromSpawner();
    else
        Destroy(GetGameObject());
}

float Spawnable::LifeTime() const
{
    return float(Time::GameTime()) - birthTime;
}

void Spawnable::RemoveFromSpawner()
{
    // Set before the call, so that OnDestroy does not report the unit again if RemoveMob destroys
    // it.
    isRemovedFromSpawner = true;
    if (MobSource* source = spawner.Get())
        source->RemoveMob(GetGameObject());
    spawner = nullptr;
}

void Spawnable::OnDestroy()
{
    if (spawner.Get() && !isRemovedFromSpawner)
        RemoveFromSpawner();
}

} // namespace qg
