#pragma once

#include "levels/quests/spawner_item.h"
#include "units/parts/event_subscription.h"

namespace qg
{

class AnimatedObject;
class GameObject;
class HouseBehaviour;
class StandingObject;

// The owner part of a monster house: a destructible building whose mob
// spawner lets its mobs out of the door while the hero is near. Its mobs
// walk from the house to the spots the spawner chose; a mob that leaves the
// spawner while it still stands sinks into the ground.
class House : public SpawnerItem
{
public:
    QG_COMPONENT(House)

    static constexpr float sinkDelay = 2.5f;
    static constexpr float sinkSpeed = 0.3f;

    void Awake() override;
    void Start() override;
    void Update() override;

    AnimatedObject* animated = nullptr;
    HouseBehaviour* behaviour = nullptr;
    StandingObject* standingObject = nullptr;

private:
    void onMobSpawned(GameObject* mob);
    void onMobRemoved(GameObject* mob);

    EventSubscription mobSpawned;
    EventSubscription mobRemoved;
};

} // namespace qg
