#pragma once

#include "enemies/enemy_behaviour.h"

#include <memory>

namespace qg
{

// An enemy that rises from the ground: it starts in birth, where area
// queries and targeting cannot find it, fights like any enemy once its rise
// clip has ended, and removes itself when its death clip is over. Its kill
// gives neither experience nor a kill count.
class SpawnedEnemyBehaviour : public EnemyBehaviour
{
public:
    QG_COMPONENT(SpawnedEnemyBehaviour)

    void AwakeUnit() override;
    void StartUnit() override;
    void UpdateUnit() override;

    std::shared_ptr<State> birth;

protected:
    void onStateChangeHandler(State& oldState) override;
};

} // namespace qg
