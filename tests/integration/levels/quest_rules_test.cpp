// The rules of single quests in the running level: the key's distance, the
// switches a quest counts, the cage's lock, and the manager's list.

#include "tests/levels/quest_scene_fixture.h"

#include "enemies/spawners/mob_spawner.h"
#include "levels/quests/button.h"
#include "levels/quests/button_quest.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/gate.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/kill_quest.h"
#include "levels/quests/quest_texts.h"
#include "levels/quests/spawner_item.h"
#include "units/combat/attackable.h"
#include "units/loot/collecting_object.h"
#include "world/monsters/monster_template.h"

namespace qg
{
namespace
{

constexpr const char* door = "Gameitems/Doors/Door/Door";

class QuestRules : public test::QuestScene
{
protected:
    Inventory& heroInventory()
    {
        return hero->GetComponentInChildren<CollectingObject>(true)->GetInventory();
    }
};

// Carried within 4 of the gate the key opens it; at 4 exactly, or lying on
// the ground next to the gate, it does not.
TEST_F(QuestRules, TheKeyOpensOnlyWhenCarriedCloserThanFour)
{
    Gate* gate = spawnPart<Gate>(door, section(102, at(20.0f), 9.5f), at(10.0f));
    auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
    auto quest = std::make_shared<KeyQuest>(key, gate->Section(), "");
    quests.push_back(quest);
    startQuests();
    const Vec3 gatePosition = gate->GetTransform()->Position();

    // A monster waiting to be spawned carries it: the compass may follow it.
    auto carrier = std::make_shared<MonsterTemplate>();
    carrier->position = at(30.0f);
    carrier->GetInventory().Add(key);
    EXPECT_TRUE(quest->HasGoalPosition());
    EXPECT_FLOAT_EQ(quest->GoalPosition().x, at(30.0f).x);
    hero->GetTransform().SetPosition(gatePosition + Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(quest->IsQuestTargetComplete()) << "the key is not the hero's";

    heroInventory().Add(key);
    EXPECT_FALSE(quest->HasGoalPosition()) << "the hero holds the key";
    hero->GetTransform().SetPosition(gatePosition + Vec3(4.0f, 0.0f, 0.0f));
    EXPECT_FALSE(quest->IsQuestTargetComplete()) << "4.0 is not closer than 4";
    hero->GetTransform().SetPosition(gatePosition + Vec3(3.9f, 0.0f, 0.0f));
    EXPECT_TRUE(quest->IsQuestTargetComplete());
    EXPECT_FALSE(heroInventory().HasItem(key)) << "the key is used up";
    EXPECT_EQ(quest->Key(), nullptr);
}

// A switch quest counts every switch of the sections before its target,
// including earlier passages', and none of its own section; switches marked
// done by an earlier quest do not hold it back, a reset one does.
TEST_F(QuestRules, SwitchesAreCountedAcrossTheSectionsBeforeTheTarget)
{
    auto first = section(101, at(0.0f), 8.0f);
    auto second = section(103, at(0.0f, 30.0f), 8.0f);
    auto* a = spawnPart<PushButton>("Gameitems/Misc/ButtonForest", first, at(0.0f, 5.0f));
    auto* b = spawnPart<PushButton>("Gameitems/Misc/ButtonForest", first, at(0.0f, -5.0f));
    auto* c = spawnPart<PushButton>("Gameitems/Misc/ButtonForest", second, at(5.0f, 30.0f));
    auto* own =
        spawnPart<PushButton>("Gameitems/Misc/ButtonForest", section(104, at(40.0f), 5.0f), at(40.0f));
    auto early = std::make_shared<ButtonQuest>(section(102, at(60.0f), 5.0f), "");
    auto late = std::make_shared<ButtonQuest>(section(104, at(80.0f), 5.0f), "");
    quests = {early, late};
    startQuests();
    ASSERT_EQ(early->AllButtons().size(), 2u);
    ASSERT_EQ(late->AllButtons().size(), 3u) << "sections 101 and 103, not its own 104";
    for (const auto& counted : late->AllButtons())
        EXPECT_NE(counted.Get(), own);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "found buttons Quest: 3"));

    moveHero(at(0.0f, 5.0f));
    seconds(0.2f);
    moveHero(at(0.0f, -5.0f));
    seconds(0.2f);
    EXPECT_TRUE(early->IsFinished());
    EXPECT_TRUE(a->QuestCompleted() && b->QuestCompleted());
    EXPECT_FALSE(late->IsFinished());
    ASSERT_EQ(late->RemainingButtons().size(), 1u);
    EXPECT_EQ(late->RemainingButtons().front().Get(), c);
    EXPECT_FLOAT_EQ(late->GoalPosition().z, at(5.0f, 30.0f).z);

    // A reset switch loses both flags and holds back the later quest again.
    a->Reset();
    moveHero(at(5.0f, 30.0f));
    seconds(0.2f);
    EXPECT_TRUE(c->ButtonPressed());
    EXPECT_FALSE(late->IsFinished());
    EXPECT_EQ(late->RemainingButtons().front().Get(), a);
}

// An arena with a spawner shuts both doors when the hero enters and opens the
// exit only once the spawner has finished and its mobs are dead.
TEST_F(QuestRules, ACageLocksUntilItsSpawnersAreDone)
{
    auto arena = section(105, at(20.0f), 9.5f);
    Gate* entrance = spawnPart<Gate>(door, arena, at(10.0f));
    Gate* exit = spawnPart<Gate>(door, section(106, at(40.0f), 9.5f), at(30.0f));
    GameObject* spawnerObject = world->CreateObject("ArenaSpawner");
    spawnerObject->GetTransform().SetPosition(at(24.0f));
    auto* spawner = spawnerObject->AddComponent<MobSpawner>();
    spawner->paths = {"Units/Enemys/Trolls/Troll"};
    spawner->numOfMobsToSpawn = 1;
    spawner->spawnInterval = 0.1f;
    spawner->rangeRadius = 2.0f;
    spawner->spawnPosition = MobSpawner::SpawnPosition::AroundSourceIgnoreTiles;
    spawnerObject->AddComponent<SpawnerItem>()->SetSection(arena);
    Game::UnitManager()->SetTemplates({});
    auto cage = std::make_shared<CageQuest>(arena, "");
    quests.push_back(cage);
    startQuests();
    EXPECT_TRUE(entrance->IsOpen() && exit->IsOpen()) << "a waiting arena stands open";
    seconds(0.5f);
    EXPECT_FALSE(cage->IsFinished()) << "its spawner has not run";

    moveHero(at(15.0f));
    seconds(0.1f);
    EXPECT_TRUE(cage->PlayerCaged());
    EXPECT_FALSE(entrance->IsOpen());
    EXPECT_FALSE(exit->IsOpen());
    EXPECT_EQ(headline(), QuestTexts::Text(ScopeOf(world.get()), "cageQuestStart"));
    seconds(1.0f);
    ASSERT_TRUE(spawner->SpawningFinished());
    ASSERT_EQ(spawner->SpawnedMobs().size(), 1u);
    EXPECT_FALSE(cage->IsFinished()) << "its troll lives";

    spawner->SpawnedMobs().front()->GetComponent<Attackable>()->killInstantly(true);
    seconds(0.2f);
    EXPECT_TRUE(cage->IsFinished());
    EXPECT_TRUE(exit->IsOpen());
    EXPECT_FALSE(entrance->IsOpen()) << "the way back stays shut";
    EXPECT_EQ(headline(), QuestTexts::Text(ScopeOf(world.get()), "cageQuestSucceeded"));
}

TEST_F(QuestRules, TheManagerTestsItsListInOrderAndNamesIt)
{
    QuestManager manager;
    EXPECT_EQ(manager.ToString(), "<No Quests>");
    QuestManager::QuestList none;
    manager.InitQuests(none, ScopeOf(world.get()));
    manager.UpdateUnit();
    EXPECT_EQ(manager.ToString(), "<No Quests>");

    // Two quests whose targets are complete succeed in the same frame, in
    // list order.
    Game::UnitManager()->SetTemplates({});
    auto first = std::make_shared<KillQuest>(section(102, at(50.0f), 2.0f), "");
    auto second = std::make_shared<ButtonQuest>(section(103, at(60.0f), 2.0f), "");
    auto waiting = std::make_shared<Quest>(section(104, at(70.0f), 2.0f), "");
    QuestManager::QuestList list{first, second, waiting};
    manager.InitQuests(list, ScopeOf(world.get()));
    EXPECT_EQ(manager.ToString(), "<KillQuest> <ButtonQuest> <Quest>");
    std::vector<std::string> order;
    for (const auto& quest : list)
        quest->succeeded.Add([&order](Quest& done) { order.push_back(done.ToString()); });
    manager.UpdateUnit();
    EXPECT_EQ(order, (std::vector<std::string>{"KillQuest", "ButtonQuest"}));
    EXPECT_EQ(manager.ToString(), "<Quest>") << "the base never completes";
    manager.UpdateUnit();
    EXPECT_EQ(order.size(), 2u);
}

} // namespace
} // namespace qg
