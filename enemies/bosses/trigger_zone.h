#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace qg
{

class Collider;
class Player;

// A trigger volume that runs its handler for the heroes inside, tested
// every fifth frame.
class TriggerZone : public Component
{
public:
    QG_COMPONENT(TriggerZone)

    static constexpr int framesUntilCheck = 5;
    using Predicate = std::function<bool(TriggerZone&, Player&)>;
    using Handler = std::function<void(TriggerZone&, Player&)>;

    Predicate shouldTrigger;
    Handler trigger;

    static bool TriggerAlways(TriggerZone&, Player&) { return true; }

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    size_t PlayerCount() const { return players.size(); }

private:
    int ticker = 0;
    std::vector<Ref<Player>> players;
};

} // namespace qg
