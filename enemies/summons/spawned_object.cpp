/*
 * Carries a summoned unit through its engine callbacks. Waking caches the behaviour and passes it
 * to the inherited part handling, starting may turn the object before the parts start, and each
 * frame ticks the parts and then the buffs. Birth and Death are called by the behaviour on
 * entering those states.
 */
#include "enemies/summons/spawned_object.h"

#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "enemies/summons/spawned_object_behaviour.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/buffs/buffable_object.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void SpawnedObject::Awake()
{
    spawnedObjectBehaviour = GetComponent<SpawnedObjectBehaviour>();
    wakeParts(spawnedObjectBehaviour);
    monoHolder->spawnedObject = this;
}

void SpawnedObject::InitStart()
{
    if (randomRotated)
        GetTransform()->Rotate(Vec3(0.0f, float(Random::Global().Range(0, 360)), 0.0f));
    startParts();
}

void SpawnedObject::Update()
{
    // A false result also skips the buffs for this frame.
    if (!updateParts())
        return;
    // Range-triggered buffs act on the units nearby.
    if (BuffableObject* buffs = monoHolder->buffableObject.Get(); buffs && buffs->Enabled())
        buffs->UpdateUnit();
}

void SpawnedObject::Birth()
{
    playSound(true);
}

void SpawnedObject::Death()
{
    playSound(false);
}

void SpawnedObject::playSound(bool birth)
{
    Vec3 position = GetTransform()->Position();
    // The clip lists are read only without an AudioHandler; with no SoundManager either, the call
    // stays silent.
    if (AudioHandler* sounds = monoHolder->audioHandler.Get())
        sounds->Play(birth ? SoundType::Hello : SoundType::Death, position);
    else if (SoundManager* manager = SoundManager::Instance())
        manager->PlayRandomClip(birth ? birthSounds : deathSounds, position);
}

} // namespace qg
