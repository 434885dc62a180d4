/*
 * Keeps a list of mobs, ignoring null, and raises OnMobRemoved only after the mob has left it.
 */
#include "enemies/mob_spawner.h"

#include <algorithm>

namespace qg
{

void MobSpawner::AddMob(GameObject* mob)
{
    if (mob)
        mobs.push_back(mob);
}

void MobSpawner::RemoveMob(GameObject* mob)
{
    auto it = std::find(mobs.begin(), mobs.end(), mob);
    if (it == mobs.end())
        return;
    mobs.erase(it);
    OnMobRemoved.Raise(mob);
}

} // namespace qg
