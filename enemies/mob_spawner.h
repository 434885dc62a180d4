#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "units/services/enemy_services.h"

#include <vector>

namespace qg
{

class GameObject;

// Keeps the mobs it made; a mob that leaves is taken out of the list.
class MobSpawner : public MobSource
{
public:
    QG_COMPONENT(MobSpawner)

    void AddMob(GameObject* mob);
    // Raises OnMobRemoved when the list held the mob; else nothing.
    void RemoveMob(GameObject* mob) override;
    size_t MobCount() const { return mobs.size(); }

    Event<GameObject*> OnMobRemoved;

private:
    std::vector<GameObject*> mobs;
};

} // namespace qg
