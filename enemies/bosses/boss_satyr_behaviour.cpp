/*
 * Adds the satyr's spell sound and particle effect to the shared summon phases and clears up its
 * minions when it dies. The effect is switched through ActivateSummonEffect, which does nothing
 * while no particle system is set.
 */
#include "enemies/bosses/boss_satyr_behaviour.h"

#include "core/sound/audio_handler.h"
#include "enemies/summons/spawned_object_behaviour.h"
#include "engine/core/log.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void BossSatyrBehaviour::AwakeUnit()
{
    BossFightBehaviour::AwakeUnit();
    ActivateSummonEffect(false);
}

void BossSatyrBehaviour::enterSummoning()
{
    BossFightBehaviour::enterSummoning();
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Spell, GetTransform()->Position());
}

void BossSatyrBehaviour::ActivateSummonEffect(bool on)
{
    if (ParticleSystem* fx = summonFX.Get())
    {
        if (on)
            fx->Play();
        else
            fx->Stop();
    }
}

void BossSatyrBehaviour::MobSpawnedHandler(GameObject*)
{
    LogMessage("Mob successfully spawned");
}

// Reached from killAllMinions for a minion that can't be killed through a life part. It gives each
// SpawnedObjectBehaviour found in the world a negative lifetime, not just the minion that was met.
void BossSatyrBehaviour::minionWithoutLife()
{
    for (SpawnedObjectBehaviour* summon :
         GetGameObject()->GetWorld()->FindObjectsOfType<SpawnedObjectBehaviour>())
        summon->maxLifeTime = -1.0f;
}

void BossSatyrBehaviour::enterDeath()
{
    EnemyBehaviour::enterDeath();
    killAllMinions();
    // Death can interrupt a summon phase, so the effect is stopped here too.
    ActivateSummonEffect(false);
}

void BossSatyrBehaviour::RemapReferences(const ObjectMap& map)
{
    map.Remap(summonFX);
}

} // namespace qg
