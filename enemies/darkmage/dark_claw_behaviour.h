#pragma once

#include "enemies/summons/spawned_object_behaviour.h"

#include <string>

namespace qg
{

// A dark hand the dark mage summons: a summoned object that can be struck
// and that keeps spawning its attack object beside itself every few seconds
// while the hero lives, until it dies.
class DarkClawBehaviour : public SpawnedObjectBehaviour
{
public:
    QG_COMPONENT(DarkClawBehaviour)

    static constexpr float RESPAWN_MIN = 3.0f;
    static constexpr float RESPAWN_MAX = 6.0f;

    // The object spawned beside the hand (a path below "Models/").
    std::string spawnPrefab;
    float spawnRadius = 1.0f;
    float minDuration = 3.0f;
    float maxDuration = 6.0f;
    float firstSpawnStartProgress = 0.5f;
    bool spawningIsActive = false;
    float time = 0.0f;
    float maxTime = 3.0f;

    void StartUnit() override;
    void UpdateUnit() override;
    // Spawns the attack object beside the hand and draws the next period.
    void Spawn();

protected:
    void enterDeath() override;

private:
    bool heroAlive() const;
};

} // namespace qg
