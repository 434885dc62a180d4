#pragma once

#include "units/parts/unit_behaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace qg
{

// A dark hand the dark mage summons: a static unit that rises (its "birth"
// clip), stands and can be struck, and keeps spawning its attack object
// around itself every few seconds while the hero lives, until it is killed.
// It drives its own parts.
class DarkClawBehaviour : public UnitBehaviour
{
public:
    QG_COMPONENT(DarkClawBehaviour)

    static constexpr float RESPAWN_MIN = 3.0f;
    static constexpr float RESPAWN_MAX = 6.0f;

    // The object spawned around the hand (a path below "Models/").
    std::string spawnPrefab;
    float spawnRadius = 1.0f;
    float minDuration = 3.0f;
    float maxDuration = 6.0f;
    float firstSpawnStartProgress = 0.5f;
    bool spawningIsActive = false;
    float time = 0.0f;
    float maxTime = 3.0f;
    // The hand dies with its life part.
    bool canDie = true;

    std::shared_ptr<State> birth, idle, dead, hit;

    void Awake() override;
    void Start() override;
    void Update() override;

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;
    // Spawns the attack object beside the hand and draws the next period.
    void Spawn();

protected:
    void onStateChangeHandler(State& oldState) override;

private:
    void addBridge(const std::shared_ptr<State>& from, const std::shared_ptr<State>& to,
                   std::function<bool()> condition);
    bool deathTest() const;
    void switchCollider(bool on);
    void enterBirth();
    void enterIdle();
    void enterDeath();
    bool heroAlive() const;
};

} // namespace qg
