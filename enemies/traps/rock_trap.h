#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

#include <string>

namespace qg
{

class Attackable;
class SensorForAttackables;

// A crack in a cave roof over a mark on the ground: when the hero steps onto
// the mark, rocks come loose after a trickle of dust and fall onto it, then
// the crack rests before it drops the next.
class RockTrap : public Component
{
public:
    QG_COMPONENT(RockTrap)

    // The falling rocks' template below "Models/"; they carry `CastedRocks`
    // and a "fall" clip that raises the ground hit when they land.
    std::string rocks = "Gameitems/Misc/CastedRocks";
    float triggerDelay = 0.4f;  // from the hero stepping in to the rocks coming loose
    float restTime = 5.0f;      // from one fall to the next
    float rocksLifeTime = 4.0f; // how long fallen rocks lie before they go

    void Awake() override;
    void OnDestroy() override;

    // Starts a fall unless one is running or the crack rests.
    void Trigger();
    bool IsTriggered() const { return isTriggered; }

private:
    Routine drop();
    void onSensor(bool detected, Attackable& actor);
    // The rocks at the mark, falling; null without a rocks template.
    GameObject* spawnRocks();

    Ref<SensorForAttackables> sensor;
    HandlerId sensorHandler = 0;
    bool isTriggered = false;
};

} // namespace qg
