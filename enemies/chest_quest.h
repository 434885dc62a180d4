#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string>

namespace qg
{

class MonoHolder;
class ParticleSystem;

// The end chest guarded by chest keepers: it opens to a hit once a keeper
// has died and no enemy is near it.
class ChestQuest : public Component
{
public:
    QG_COMPONENT(ChestQuest)
    static constexpr float enemyRange = 12.0f;

    Ref<ParticleSystem> sparkles;
    MonoHolder* monoHolder = nullptr;
    std::string messageChestKeeper;
    std::string messageEnemies;
    std::string messageLootChest;
    bool chestkeeperDead = false;

    // A chest keeper (mini boss) has died.
    void KeeperDefeated();
    bool IsKeeperDefeated() const { return chestkeeperDead; }
    // Every hit on the chest.
    void HandleChestGotHit();

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    bool enemyNear() const;
    void checkArea();
    Routine watchArea();
    Routine endBurst();
    HandlerId hitHandler = 0;
    bool subscribed = false;
    bool watching = false;
};

} // namespace qg
