/*
 * Finds the object's MobSpawner on the first call and remembers the answer, even when there is
 * none.
 */
#include "levels/quests/spawner_item.h"

#include "enemies/spawners/mob_spawner.h"
#include "engine/scene/game_object.h"

namespace qg
{

MobSpawner* SpawnerItem::Spawner()
{
    if (!lookedUp)
    {
        spawner.Reset(GetGameObject()->GetComponent<MobSpawner>());
        lookedUp = true;
    }
    return spawner.Get();
}

} // namespace qg
