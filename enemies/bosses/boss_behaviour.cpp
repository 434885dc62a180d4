/*
 * Gives the shaman boss its own part of the shared boss fight: switching between melee and ranged
 * values, sounds, summon effects and what becomes of its minions. The base class drives the phases
 * and calls these overrides; they read the fight state and timer that it keeps. Death clears
 * minions and orbs at once, while the drop waits for the death clip.
 */
#include "enemies/bosses/boss_behaviour.h"

#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "enemies/bosses/shaman_boss_projectile.h"
#include "enemies/enemy.h"
#include "engine/core/random.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/loot/drop_manager.h"
#include "units/movement/moving_object.h"
#include "units/parts/item_container.h"
#include "units/parts/mono_holder.h"
#include "world/loot/inventory.h"

namespace qg
{

void BossBehaviour::AwakeUnit()
{
    BossFightBehaviour::AwakeUnit();
    // Stores the attacker's ranged values and then puts the melee ones in their place, so the boss
    // starts out on melee values.
    saveRangeValues();
    ActivateSummonEffect(false);
}

void BossBehaviour::playHelloSound()
{
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Hello, false);
}

void BossBehaviour::enterSummoning()
{
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Spell, GetTransform()->Position());
    BossFightBehaviour::enterSummoning();
}

void BossBehaviour::fightUpdate()
{
    if (curFightState != FightState::Fight)
        return;
    // The timer restarts when a summon phase ends, so each return to fighting opens with melee
    // values. With a meleeDuration of 10, 9.5 s gives melee values and 10.5 s ranged ones.
    if (curTimer <= meleeDuration)
        useMeleeValues();
    else
        useRangeValues();
}

void BossBehaviour::ActivateSummonEffect(bool on)
{
    GameObject* container = summonFXContainer.Get();
    if (!container)
        return;
    for (ParticleSystem* fx : container->GetComponentsInChildren<ParticleSystem>(true))
        if (on)
            fx->Play();
        else
            fx->Stop();
}

void BossBehaviour::MobSpawnedHandler(GameObject* mob)
{
    if (!mob)
        return;
    if (GameObject* hero = playerObject.Get())
        if (MovingObject* moving = mob->GetComponent<MovingObject>())
        {
            Vec3 to = hero->GetTransform().Position() - mob->GetTransform().Position();
            // A mob standing exactly on the hero has no direction to run in, and normalizing a
            // zero vector would give NaN.
            if (glm::length(to) > 0.0f)
                moving->setRunningDirection(glm::normalize(to));
        }
    Enemy* enemy = mob->GetComponent<Enemy>();
    if (!enemy || !enemy->isDroppingObjects)
        return;
    // A draw of 0.45 adds a globe to the mob's loot, a draw of 0.8 does not.
    if (Random::Global().Value() > HEALTH_GLOBE_CHANCE)
        return;
    if (ItemContainer* loot = mob->GetComponent<ItemContainer>())
        loot->GetInventory().Add(std::make_shared<InventoryItem>(DropManager::HEALTH_GLOBE));
}

void BossBehaviour::enterDeath()
{
    EnemyBehaviour::enterDeath();
    killAllMinions();
    // The search covers the whole world, not just the orbs this boss fired.
    if (World* world = GetGameObject()->GetWorld())
        for (ShamanBossProjectile* orb : world->FindObjectsOfType<ShamanBossProjectile>())
            orb->Deactivate();
}

void BossBehaviour::checkDeathSequenceComplete()
{
    // Runs on each unit update; dropAfterDeath itself waits for the right moment and lets the drop
    // through only once.
    dropAfterDeath(AssetLibrary::TemplateAt(droppingObject), DROP_MIN_DIST);
}

void BossBehaviour::RemapReferences(const ObjectMap& map)
{
    map.Remap(summonFXContainer);
}

} // namespace qg
