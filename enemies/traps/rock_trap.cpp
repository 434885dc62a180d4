/*
 * Drops rocks when the player enters a sensor among the children. Awake subscribes to the sensor,
 * onSensor lets only the player's arrival through, and Trigger starts the routine that waits,
 * spawns the rocks and rests. One flag covers that whole cycle, so arrivals during it are ignored,
 * not queued.
 */
#include "enemies/traps/rock_trap.h"

#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "enemies/traps/sensor_for_attackables.h"
#include "engine/anim/clip_player.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"

namespace qg
{

void RockTrap::Awake()
{
    sensor = GetGameObject()->GetComponentInChildren<SensorForAttackables>(true);
    if (SensorForAttackables* s = sensor.Get())
        sensorHandler = s->sensorEvent.Add(
            [this](SensorForAttackables::SensorEvent type, Attackable& actor)
            { onSensor(type == SensorForAttackables::SensorEvent::ActorDetected, actor); });
}

void RockTrap::OnDestroy()
{
    if (SensorForAttackables* s = sensor.Get())
        s->sensorEvent.Remove(sensorHandler);
}

void RockTrap::onSensor(bool detected, Attackable& actor)
{
    // A player who stays on the mark past the rest sets off no second fall, since the sensor
    // reports an arrival only on entry.
    if (detected && actor.GetComponent<Player>())
        Trigger();
}

void RockTrap::Trigger()
{
    if (isTriggered)
        return;
    StartRoutine(drop());
}

Routine RockTrap::drop()
{
    // Set before the first wait, so a second Trigger during the delay is turned away.
    isTriggered = true;
    if (AudioHandler* audio = GetComponent<AudioHandler>())
        audio->Play(SoundType::Enabled, GetTransform()->Position());
    co_await WaitForSeconds{triggerDelay};
    // Lifetime and rest both count from here: by default the rocks go after 4 seconds and the trap
    // is ready after 5.
    if (GameObject* fallen = spawnRocks())
        Destroy(fallen, rocksLifeTime);
    co_await WaitForSeconds{restTime};
    isTriggered = false;
}

GameObject* RockTrap::spawnRocks()
{
    AssetLibrary* library = AssetLibrary::Current();
    GameObject* original = library && !rocks.empty() ? library->Find(rocks) : nullptr;
    World* world = GetGameObject()->GetWorld();
    if (!original || !world)
        return nullptr;
    GameObject* fallen =
        world->Instantiate(*original, GetTransform()->Position(), GetTransform()->Rotation());
    if (ClipPlayer* clips = fallen->GetComponentInChildren<ClipPlayer>(true))
        clips->Play("fall");
    return fallen;
}

} // namespace qg
