// Each quest kind played to completion in the running level: bound to its
// gate, tested every frame, succeeding once with its notice.

#include "tests/levels/quest_scene_fixture.h"

#include "game/main.h"
#include "levels/quests/button.h"
#include "levels/quests/button_quest.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/gate.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/kill_quest.h"
#include "levels/quests/lever_quest.h"
#include "levels/quests/quest_texts.h"
#include "units/loot/collecting_object.h"
#include "world/monsters/monster_template.h"

#include <functional>

namespace qg
{
namespace
{

constexpr const char* door = "Gameitems/Doors/Door/Door";
constexpr const char* lever = "Gameitems/Misc/SwitchDesert";

struct QuestCase
{
    const char* name;
    // Lays out the quest's objects and makes the quest; returns its gate.
    std::function<Gate*(test::QuestScene&)> setUp;
    // What the hero does to complete it.
    std::function<void(test::QuestScene&)> complete;
    const char* successKey; // the notice's key; null: no notice
};

class QuestKinds : public test::QuestScene, public ::testing::WithParamInterface<QuestCase>
{
};

Vec3 east(const test::QuestScene& scene, float x, float z = 0.0f)
{
    return scene.at(x, z);
}

// A gate 10 east of the hero closing the section behind it.
Gate* gateSection(test::QuestScene& s, int id)
{
    return s.spawnPart<Gate>(door, s.section(id, east(s, 20.0f), 9.5f), east(s, 10.0f));
}

const QuestCase questCases[] = {
    {"KeyQuest",
     [](test::QuestScene& s)
     {
         Gate* gate = gateSection(s, 102);
         auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
         s.quests.push_back(std::make_shared<KeyQuest>(key, gate->Section(), ""));
         return gate;
     },
     [](test::QuestScene& s)
     {
         auto* quest = static_cast<KeyQuest*>(s.quests.front().get());
         s.hero->GetComponentInChildren<CollectingObject>(true)->GetInventory().Add(quest->Key());
         s.moveHero(east(s, 7.0f));
     },
     "doorUnlocked"},
    {"LeverQuest",
     [](test::QuestScene& s)
     {
         s.spawnPart<HitLever>(lever, s.section(101, east(s, 0.0f), 8.0f), east(s, 0.0f, 5.0f));
         Gate* gate = gateSection(s, 102);
         s.quests.push_back(std::make_shared<LeverQuest>(gate->Section(), ""));
         return gate;
     },
     [](test::QuestScene& scene) { scene.moveHero(east(scene, 0.0f, 5.0f)); }, "doorUnlocked"},
    {"ButtonQuest",
     [](test::QuestScene& s)
     {
         auto area = s.section(101, east(s, 0.0f), 8.0f);
         s.spawnPart<PushButton>("Gameitems/Misc/ButtonForest", area, east(s, 0.0f, 5.0f));
         s.spawnPart<PushButton>("Gameitems/Misc/ButtonForest", area, east(s, 0.0f, -5.0f));
         Gate* gate = gateSection(s, 102);
         s.quests.push_back(std::make_shared<ButtonQuest>(gate->Section(), ""));
         return gate;
     },
     [](test::QuestScene& scene)
     {
         scene.moveHero(east(scene, 0.0f, 5.0f));
         scene.seconds(0.2f);
         scene.moveHero(east(scene, 0.0f, -5.0f));
     },
     "doorUnlocked"},
    {"CageQuestAlreadyClear",
     [](test::QuestScene& s)
     {
         auto arena = s.section(105, east(s, 20.0f), 9.5f);
         s.spawnPart<Gate>(door, arena, east(s, 10.0f));
         Gate* exit = s.spawnPart<Gate>(door, s.section(106, east(s, 40.0f), 9.5f), east(s, 30.0f));
         // A monster waits in the arena, out of the hero's reach.
         auto monster = std::make_shared<MonsterTemplate>();
         monster->sectionId = 105;
         Game::UnitManager()->SetTemplates({monster});
         s.quests.push_back(std::make_shared<CageQuest>(arena, ""));
         return exit;
     },
     [](test::QuestScene& scene)
     {
         // Killed from outside, then the hero walks in.
         Game::UnitManager()->SetTemplates({});
         scene.moveHero(east(scene, 15.0f));
     },
     nullptr},
    {"KillQuest",
     [](test::QuestScene& s)
     {
         Gate* gate = gateSection(s, 102);
         // One waiting monster of an earlier section.
         auto monster = std::make_shared<MonsterTemplate>();
         monster->sectionId = 101;
         Game::UnitManager()->SetTemplates({monster});
         s.quests.push_back(std::make_shared<KillQuest>(gate->Section(), ""));
         return gate;
     },
     [](test::QuestScene&) { Game::UnitManager()->SetTemplates({}); }, "monstersKilled"},
};

TEST_P(QuestKinds, CompletesOnceOpensItsGateAndTellsTheHero)
{
    const QuestCase& c = GetParam();
    Gate* gate = c.setUp(*this);
    ASSERT_NE(gate, nullptr);
    startQuests();
    Quest* quest = quests.front().get();
    int succeeded = 0;
    quest->succeeded.Add([&succeeded](Quest&) { ++succeeded; });
    // Near nothing yet: the quest waits and its gate stays shut (a cage
    // waits with its doors open).
    seconds(0.5f);
    EXPECT_FALSE(quest->IsFinished());
    EXPECT_EQ(gate->IsOpen(), dynamic_cast<CageQuest*>(quest) != nullptr);

    c.complete(*this);
    seconds(0.5f);
    EXPECT_TRUE(quest->IsFinished());
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(quests.empty()) << "a completed quest leaves the level's list";
    if (c.successKey)
        EXPECT_EQ(headline(), QuestTexts::Text(ScopeOf(world.get()), c.successKey));
    else
    {
        EXPECT_NE(headline(), QuestTexts::Text(ScopeOf(world.get()), "cageQuestStart"));
        EXPECT_NE(headline(), QuestTexts::Text(ScopeOf(world.get()), "cageQuestSucceeded"));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Quest Completed: " + quest->ToString()));
    seconds(0.5f);
    EXPECT_EQ(succeeded, 1) << "tested and succeeded exactly once";
}

INSTANTIATE_TEST_SUITE_P(Quests, QuestKinds, ::testing::ValuesIn(questCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qg
