/*
 * Runs the ogre lord's fight in step with the arena's OgerLordQuest. The greeting asks the quest
 * to close the front gate, fightUpdate then switches the attacker between melee and ranged values
 * by the fight timer, and after death the thrown pick-up is given the quest's cage key. These
 * steps are hooks that BossFightBehaviour calls.
 */
#include "enemies/bosses/boss_oger_lord_behaviour.h"

#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "enemies/bosses/oger_lord_quest.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/loot/collectable.h"
#include "units/parts/mono_holder.h"

namespace qg
{

void BossOgerLordBehaviour::AwakeUnit()
{
    BossFightBehaviour::AwakeUnit();
    director();
    // Must come before the first useMeleeValues, so that the template's ranged values are there to
    // go back to.
    saveRangeValues();
}

OgerLordQuest* BossOgerLordBehaviour::director()
{
    if (!ogerLordQuest)
        if (World* world = GetGameObject()->GetWorld())
            ogerLordQuest = world->FindObjectOfType<OgerLordQuest>();
    return ogerLordQuest.Get();
}

void BossOgerLordBehaviour::StartUnit()
{
    BossFightBehaviour::StartUnit();
    faceHero();
    if (GameObject* light = cutsceneLight.Get())
        light->SetActive(false);
}

void BossOgerLordBehaviour::greet()
{
    if (OgerLordQuest* quest = director())
        quest->CloseFirstGate();
}

void BossOgerLordBehaviour::playHelloSound()
{
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Play(SoundType::Hello, GetTransform()->Position());
}

void BossOgerLordBehaviour::greeted()
{
    if (AudioHandler* audio = monoHolder->audioHandler.Get())
        audio->Stop();
}

void BossOgerLordBehaviour::fightUpdate()
{
    if (curFightState != FightState::Fight)
        return;
    // With meleeDuration 10 and fightDuration 20, a timer at 8 means melee and at 14 ranged; past
    // 20 it returns to 0 and the next frame is melee again.
    attackWithRange = curTimer > meleeDuration;
    if (attackWithRange)
        useRangeValues();
    else
        useMeleeValues();
    if (curTimer > fightDuration)
        curTimer = 0.0f;
}

void BossOgerLordBehaviour::checkDeathSequenceComplete()
{
    AssetLibrary* library = AssetLibrary::Current();
    const GameObject* key = library && !keyPrefab.empty() ? library->Get(keyPrefab) : nullptr;
    GameObject* thrown = dropAfterDeath(key, 0.0f);
    OgerLordQuest* quest = director();
    if (!thrown || !quest)
        return;
    // It has to be the quest's own key object, because TriggerEnding asks that object whether the
    // hero carries it.
    if (Collectable* pickUp = thrown->GetComponentInChildren<Collectable>())
        pickUp->GetInventory().Add(quest->cageKey);
}

void BossOgerLordBehaviour::RemapReferences(const ObjectMap& map)
{
    map.Remap(cutsceneLight);
}

} // namespace qg
