/*
 * Runs an arena fight between two gates. InitQuest finds the entrance, the exit and the spawners
 * by section id and leaves both gates open. The completion test does double duty: it notices the
 * hero stepping in, shuts the gates and starts the spawners, then reports whether the arena is
 * clear. Success opens the exit. The gates must have been through Awake before InitQuest, because
 * opening them uses their parts.
 */
#include "levels/quests/cage_quest.h"

#include "core/context/scope.h"
#include "enemies/spawners/mob_spawner.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/quests/gate.h"
#include "levels/quests/quest_item_parts.h"
#include "levels/quests/quest_texts.h"
#include "levels/quests/spawner_item.h"
#include "units/combat/attackable.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"
#include "world/layout/level_section.h"
#include "world/monsters/monster_template.h"

namespace qg
{

namespace
{

// Alive: carries life that is not spent.
bool isAlive(const GameObject* object)
{
    const Attackable* life = object ? object->GetComponent<Attackable>() : nullptr;
    return life && !life->IsDead();
}

} // namespace

CageQuest::CageQuest(std::shared_ptr<LevelSection> section, std::string testFlightCheckpointText)
    : Quest(std::move(section), std::move(testFlightCheckpointText))
{
}

void CageQuest::InitQuest()
{
    startText = QuestTexts::Text(Scope(), "cageQuestStart");
    succeedText = QuestTexts::Text(Scope(), "cageQuestSucceeded");
    helpText = QuestTexts::Text(Scope(), "cageQuestHelp");
    World* world = World::Current();
    const int target = TargetSectionId();
    if (world)
        for (Gate* gate : world->FindObjectsOfType<Gate>())
        {
            if (!gate->Section())
                continue;
            // Gates are told apart by section: with target 3, the gate of section 3 is the
            // entrance and that of section 4 the exit. The entrance loses its quest, so this fight
            // does not hold it shut.
            if (gate->Section()->id == target)
            {
                door1.Reset(gate);
                gate->ClearQuest();
            }
            else if (gate->Section()->id == target + 1)
            {
                door2.Reset(gate);
                // Without this the exit could open by the hero's nearness once the quest is
                // finished; the quest bound below blocks that only until then.
                gate->autoOpen = false;
                gate->SetQuest(shared_from_this());
            }
        }
    if (!door1 || !door2)
        LogError("Can't find doors to close for Cage Quest! - Check level definition!");
    if (door1)
        door1->openGate(false);
    // This sets the gate's hasOpened, so its own update will not open it again for a finished
    // quest; SucceedQuest has to do that.
    if (door2)
        door2->openGate(false);
    spawners.clear();
    if (world)
        for (SpawnerItem* item : world->FindObjectsOfType<SpawnerItem>())
            if (item->Section() && item->Section()->id == target)
                if (MobSpawner* spawner = item->Spawner())
                    spawners.emplace_back(spawner);
    receivers.clear();
}

bool CageQuest::IsQuestTargetComplete()
{
    GameObject* hero = QuestItemParts::Hero(Scope());
    // playerCaged makes the entry a single event: the gates shut and the spawners start at most
    // once.
    if (!playerCaged && hero && targetSection &&
        targetSection->IsInsideSection(hero->GetTransform().Position()))
    {
        // Nothing to fight: the gates stay as they are, and skipMessages keeps the success text
        // away, as no start text was shown.
        if (arenaIsClear())
        {
            playerCaged = true;
            skipMessages = true;
        }
        else
        {
            QuestTexts::Notify(Scope(), startText);
            if (door1)
                door1->closeGate(true);
            if (door2)
                door2->closeGate(true);
            playerCaged = true;
            for (const Ref<MobSpawner>& spawner : spawners)
                if (spawner)
                    spawner->StartSpawning();
        }
    }
    // Asked again after the entry, and also while the hero is still outside. If the arena is clear
    // then, the quest completes with playerCaged false and without a message.
    return arenaIsClear();
}

bool CageQuest::arenaIsClear() const
{
    const int target = TargetSectionId();
    if (UnitManager* units = Scope().Get<UnitManager>())
        for (const auto& monster : units->Templates())
        {
            if (!monster || monster->sectionId != target)
                continue;
            // A monster still waiting to be spawned counts as an opponent, otherwise the exit
            // could open before it appears.
            if (!monster->spawned)
                return false;
            const GameObject* unit = monster->spawnedObject.Get();
            const StandingObject* body = unit ? unit->GetComponent<StandingObject>() : nullptr;
            const MapBlock* block = body ? body->GetMapBlock() : nullptr;
            // A spawned monster counts only while it stands on a block of the arena; one that is
            // gone or has wandered into another section does not hold the gate.
            if (block && block->section && block->section->id == target)
                return false;
        }
    for (const Ref<MobSpawner>& ref : spawners)
    {
        const MobSpawner* spawner = ref.Get();
        if (!spawner)
            continue;
        const GameObject* object = spawner->GetGameObject();
        const Attackable* life = object->GetComponent<Attackable>();
        const bool dead = life && life->IsDead();
        // A spawner is done when it has run out or been destroyed. Its mobs are tested apart from
        // that: one destroyed after 3 mobs still holds the gate until those 3 are dead.
        if (!spawner->SpawningFinished() && !dead)
            return false;
        for (const GameObject* mob : spawner->SpawnedMobs())
            if (isAlive(mob))
                return false;
    }
    return true;
}

void CageQuest::SucceedQuest()
{
    Quest::SucceedQuest();
    // Does nothing visible if the exit was never shut, since openGate returns on an open gate.
    if (door2)
        door2->SucceedQuest();
    if (playerCaged && !skipMessages)
        QuestTexts::Notify(Scope(), succeedText);
}

} // namespace qg
