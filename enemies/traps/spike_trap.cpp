/*
 * Runs spikes that come out, strike the sensed actors that pass the target test, and go back in.
 * The sensor sets the trap off through Trigger, while the automatic variant loops the same
 * StartTrap routine on its own clock. isTriggered is set for the length of a run and keeps Trigger
 * from starting another.
 */
#include "enemies/traps/spike_trap.h"

#include "core/sound/audio_handler.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"

namespace qg
{

void SpikeTrap::Awake()
{
    animationObject = GetGameObject()->GetComponentInChildren<ClipPlayer>(true);
    audioHandler = GetComponent<AudioHandler>();
    sensor = GetGameObject()->GetComponentInChildren<SensorForAttackables>(true);
    if (SensorForAttackables* s = sensor.Get())
        sensorHandler = s->sensorEvent.Add([this](SensorForAttackables::SensorEvent type, Attackable& actor)
                                           { Sensor_sensorEvent(type, actor); });
}

void SpikeTrap::OnDestroy()
{
    if (SensorForAttackables* s = sensor.Get())
        s->sensorEvent.Remove(sensorHandler);
}

bool SpikeTrap::IsValidTarget(const Attackable& attackable) const
{
    return !(onlyPlayer && attackable.GetComponent<Player>());
}

void SpikeTrap::Sensor_sensorEvent(SensorForAttackables::SensorEvent type, Attackable& actor)
{
    if (type == SensorForAttackables::SensorEvent::ActorDetected && IsValidTarget(actor))
        Trigger();
}

void SpikeTrap::Trigger()
{
    if (!doesReactOnTrigger() || isTriggered || !sensor)
        return;
    StartRoutine(StartTrap(true));
}

void SpikeTrap::playClip(const char* name)
{
    if (ClipPlayer* clips = animationObject.Get())
        clips->Play(name);
}

void SpikeTrap::ExecuteTrap()
{
    SensorForAttackables* s = sensor.Get();
    if (!s)
        return;
    // Actors() returns its own vector, so a hit that kills an actor can take it off the sensor's
    // list without disturbing this loop.
    for (Attackable* actor : s->Actors())
        if (IsValidTarget(*actor))
            actor->HitWithEnvironmentDamage(damage);
}

Routine SpikeTrap::StartTrap(bool withDelay)
{
    isTriggered = true;
    // Who gets hit is decided only after this wait, so an actor that leaves the sensor in time
    // escapes.
    if (withDelay)
    {
        if (audioHandler)
            audioHandler->Play(SoundType::Enabled, GetTransform()->Position());
        co_await WaitForSeconds{timeDelayedTrigger};
    }
    playClip("Spikes_out");
    if (audioHandler)
        audioHandler->Play(SoundType::Attack, GetTransform()->Position());
    // Damage falls once per run, as the spikes come out; an actor stepping in during shownDuration
    // is not struck.
    ExecuteTrap();
    co_await WaitForSeconds{shownDuration};
    playClip("Spikes_in");
    if (audioHandler)
        audioHandler->Play(SoundType::Rewind, GetTransform()->Position());
    isTriggered = false;
}

void SpikeTrapAutomatic::Start()
{
    StartRoutine(cycle());
}

Routine SpikeTrapAutomatic::cycle()
{
    // Waited once, as an offset before the first strike. After that the period is shownDuration
    // plus hiddenDuration, so 1 and 2 seconds give a strike every 3.
    co_await WaitForSeconds{timeDelayedTrigger};
    for (;;)
    {
        // Awaiting the run keeps the hidden time from starting before the spikes go back in.
        co_await StartTrap(false);
        co_await WaitForSeconds{hiddenDuration};
    }
}

} // namespace qg
