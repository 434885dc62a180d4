#include "units/parts/spawnable.h"

#include "enemies/mob_spawner.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace qg
{

void Spawnable::Init(MobSpawner* source)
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
    isRemovedFromSpawner = true;
    if (MobSpawner* source = spawner.Get())
        source->RemoveMob(GetGameObject());
    spawner = nullptr;
}

void Spawnable::OnDestroy()
{
    if (spawner.Get() && !isRemovedFromSpawner)
        RemoveFromSpawner();
}

} // namespace qg
