#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qg
{

class MobSource;

// The link of a unit to the mob spawner that made it.
class Spawnable : public Component
{
public:
    QG_COMPONENT(Spawnable)

    // The birth time is the creation time unless a spawner records its own.
    void Awake() override;
    void Init(MobSource* source);
    // With a spawner, leaves it and keeps the object; without, destroys it.
    void Remove();
    float LifeTime() const;
    bool WasSpawnedByMobSpawner() const { return spawner.Get() != nullptr || isRemovedFromSpawner; }
    MobSource* Spawner() const { return spawner.Get(); }

    void OnDestroy() override;

    Ref<MobSource> spawner;
    float birthTime = 0.0f;
    bool isRemovedFromSpawner = false;

private:
    void RemoveFromSpawner();
};

} // namespace qg
