#pragma once

#include "enemies/traps/sensor_for_attackables.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace qg
{

class AudioHandler;
class ClipPlayer;

// Floor spikes that strike what stands on them: a valid target stepping in
// starts a cycle (delay, spikes out and strike, shown, spikes in).
class SpikeTrap : public Component
{
public:
    QG_COMPONENT(SpikeTrap)

    bool onlyPlayer = false; // the hero is no valid target
    float damage = 300.0f;
    float timeDelayedTrigger = 1.0f;
    float shownDuration = 4.0f;

    void Awake() override;
    void OnDestroy() override;

    virtual bool doesReactOnTrigger() const { return true; }
    // Starts a strike cycle unless one runs or the trap does not react.
    void Trigger();
    bool IsValidTarget(const Attackable& attackable) const;
    // Strikes every valid target inside now.
    void ExecuteTrap();
    void Sensor_sensorEvent(SensorForAttackables::SensorEvent type, Attackable& actor);
    bool IsTriggered() const { return isTriggered; }

protected:
    // One cycle; automatic spikes skip the delay and its sound.
    Routine StartTrap(bool withDelay);
    void playClip(const char* name);

    bool isTriggered = false;
    Ref<ClipPlayer> animationObject;
    AudioHandler* audioHandler = nullptr;
    Ref<SensorForAttackables> sensor;
    HandlerId sensorHandler = 0;
};

// Spikes on a fixed rhythm: out for shownDuration, in for hiddenDuration,
// starting timeDelayedTrigger after the first frame.
class SpikeTrapAutomatic : public SpikeTrap
{
public:
    QG_COMPONENT(SpikeTrapAutomatic)

    float hiddenDuration = 2.0f;

    void Start() override;
    bool doesReactOnTrigger() const override { return false; }

private:
    Routine cycle();
};

} // namespace qg
