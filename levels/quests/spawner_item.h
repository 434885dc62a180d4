#pragma once

#include "engine/core/handle.h"
#include "levels/quests/quest_item.h"

namespace qg
{

class MobSpawner;

// Ties the mob spawner on its object to a section, so that the cage quest
// of an arena starts the arena's spawners.
class SpawnerItem : public QuestItem
{
public:
    QG_COMPONENT(SpawnerItem)

    // The spawner part of the same object, looked up on first use.
    MobSpawner* Spawner();

private:
    Ref<MobSpawner> spawner;
    bool lookedUp = false;
};

} // namespace qg
