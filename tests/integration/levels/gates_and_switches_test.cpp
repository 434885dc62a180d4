// Gates opening by quest, by proximity or by a director and shutting behind
// the hero; switches pressed by hits or touch and re-armed.

#include "tests/levels/bare_level.h"
#include "tests/levels/quest_scene_fixture.h"

#include "engine/physics/collider.h"
#include "levels/quests/button.h"
#include "levels/quests/gate.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/quest_item_generator.h"
#include "levels/quests/quest_item_manager.h"
#include "levels/quests/quest_texts.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "world/definition/level_abstract.h"
#include "world/terrain/terrain_manager.h"

namespace qg
{
namespace
{

constexpr const char* door = "Gameitems/Doors/Door/Door";

class GatesAndSwitches : public test::QuestScene
{
protected:
    // The section behind a gate 10 east of the hero.
    std::shared_ptr<LevelSection> behind() { return section(102, at(20.0f), 9.5f); }
    // Whether the gate was open in each of the frames.
    std::vector<bool> watch(const Gate& gate, int frames)
    {
        std::vector<bool> open;
        for (int i = 0; i < frames; ++i)
        {
            seconds(1.0f / 30.0f);
            open.push_back(gate.IsOpen());
        }
        return open;
    }
};

TEST_F(GatesAndSwitches, AGateSetOpenStartsOpenAndDropsItsColliderAfterTheDelay)
{
    GameObject* object = spawn(door, behind(), at(10.0f));
    Gate* gate = object->GetComponent<Gate>();
    gate->isOpen = true;
    gate->autoOpen = false;
    seconds(1.0f / 30.0f);
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(gate->ColliderOn()) << "the hero passes only once the leaf has moved";
    seconds(0.9f);
    EXPECT_FALSE(gate->ColliderOn());
}

TEST_F(GatesAndSwitches, APassageGateOpensAsTheHeroComesAndShutsBehindHim)
{
    Gate* gate = spawnPart<Gate>(door, behind(), at(10.0f));
    seconds(0.2f);
    EXPECT_FALSE(gate->IsOpen());
    moveHero(at(7.0f));
    seconds(0.2f);
    EXPECT_TRUE(gate->IsOpen());
    moveHero(at(15.0f));
    seconds(0.2f);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(gate->HasClosed());
    EXPECT_TRUE(gate->ColliderOn());
    moveHero(at(12.0f));
    seconds(0.5f);
    EXPECT_FALSE(gate->IsOpen()) << "shut for good";
}

// Before its quest is done a quest gate shows the help on every approach and
// never opens by proximity; once done it opens with the hero far away and
// shuts only after he has entered its section.
TEST_F(GatesAndSwitches, AQuestGateHelpsOnEachApproachAndOpensOnlyByItsQuest)
{
    Gate* gate = spawnPart<Gate>(door, behind(), at(10.0f));
    auto key = std::make_shared<items::Key>("Gameitems/Keys/KeySilver");
    quests.push_back(std::make_shared<KeyQuest>(key, gate->Section(), ""));
    auto quest = quests.front();
    startQuests();
    int helps = 0;
    const std::string help = QuestTexts::Text(ScopeOf(world.get()), "keyQuestHelp");
    auto approach = [&]
    {
        moveHero(at(7.0f));
        seconds(0.3f);
        helps += headline() == help ? 1 : 0;
        Game::IngameGui()->notificationManager->ShowMessage("", "");
        moveHero(at(0.0f));
        seconds(0.3f);
    };
    approach();
    approach();
    EXPECT_EQ(helps, 2);
    EXPECT_FALSE(gate->IsOpen());

    quest->SucceedQuest(); // as its test would
    moveHero(at(-10.0f));
    seconds(0.2f);
    EXPECT_TRUE(gate->IsOpen());
    seconds(0.5f);
    EXPECT_TRUE(gate->IsOpen()) << "the hero is not through yet";
    moveHero(at(15.0f));
    seconds(0.2f);
    EXPECT_FALSE(gate->IsOpen());
}

// A gate that shuts while the hero stands inside, left opening by
// proximity, used to open and shut in turn every frame.
TEST_F(GatesAndSwitches, AShuttingGateLeftOnAutomaticOpeningDoesNotFlicker)
{
    GameObject* object = spawn("Gameitems/Doors/CloseGate", behind(), at(10.0f));
    Gate* gate = object->GetComponent<CloseGate>();
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->autoOpen);
    moveHero(at(7.0f));
    seconds(0.2f);
    ASSERT_TRUE(gate->IsOpen());
    moveHero(at(12.0f)); // inside, within reach of the gate
    const std::vector<bool> open = watch(*gate, 20);
    EXPECT_EQ(open, std::vector<bool>(20, false));
}

// A door inside a hall, shutting a niche of the hall's own section, opened as
// the hero came near and at once shut behind him for good, before its leaf
// moved: the niche and its shrine could never be reached.
TEST_F(GatesAndSwitches, ANicheDoorInsideTheHeroesSectionCanBeEntered)
{
    auto hall = section(102, at(10.0f), 20.0f); // the hero stands in it
    Gate* niche = spawnPart<Gate>(door, hall, at(5.0f));
    moveHero(at(2.0f));
    seconds(0.2f);
    EXPECT_TRUE(niche->IsOpen());
    seconds(1.0f);
    EXPECT_TRUE(niche->IsOpen());
    EXPECT_FALSE(niche->ColliderOn()) << "the hero can pass";
}

TEST_F(GatesAndSwitches, ADirectorOpensAndClosesAnyGate)
{
    Gate* gate = spawnPart<Gate>(door, behind(), at(10.0f));
    gate->autoOpen = false;
    seconds(0.1f);
    gate->openGate(true);
    EXPECT_TRUE(gate->IsOpen());
    seconds(1.0f);
    EXPECT_FALSE(gate->ColliderOn());
    gate->closeGate(true);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_TRUE(gate->ColliderOn());
    const std::vector<Attackable*> attackables = Game::UnitManager()->Attackables();
    EXPECT_NE(std::find(attackables.begin(), attackables.end(), gate->GetComponent<Attackable>()),
              attackables.end())
        << "a shut gate can be struck again";
}

// Three hits press a hit switch, a fourth does nothing; a reset rewinds it
// and it counts as not pressed only once the rewind has ended.
TEST_F(GatesAndSwitches, AHitSwitchTakesThreeHitsAndRearmsAfterItsRewind)
{
    auto* button =
        spawnPart<HitButton>("Gameitems/Misc/SwitchStronghold", section(101, at(0.0f), 8.0f), at(3.0f));
    seconds(0.1f);
    Attackable* life = button->GetComponent<Attackable>();
    const DamageReport report{};
    for (int i = 0; i < 2; ++i)
        life->hit(nullptr, report, true);
    EXPECT_FALSE(button->ButtonPressed());
    life->hit(nullptr, report, true);
    EXPECT_TRUE(button->ButtonPressed());
    EXPECT_FALSE(button->GetComponent<Collider>()->Enabled());
    life->hit(nullptr, report, true);
    EXPECT_EQ(button->HitState(), 3) << "hits on a pressed switch are ignored";
    const std::vector<Attackable*> whilePressed = Game::UnitManager()->Attackables();
    EXPECT_EQ(std::find(whilePressed.begin(), whilePressed.end(), life), whilePressed.end());

    button->Reset();
    EXPECT_TRUE(button->IsResetting());
    seconds(2.5f);
    EXPECT_TRUE(button->ButtonPressed()) << "still rewinding";
    seconds(1.0f);
    EXPECT_FALSE(button->IsResetting());
    EXPECT_FALSE(button->ButtonPressed());
    EXPECT_EQ(button->HitState(), 0);
    EXPECT_TRUE(button->GetComponent<Collider>()->Enabled());
    const std::vector<Attackable*> rearmed = Game::UnitManager()->Attackables();
    EXPECT_NE(std::find(rearmed.begin(), rearmed.end(), life), rearmed.end());
}

TEST_F(GatesAndSwitches, APushButtonTiltsOnceWhenTheHeroStepsOnIt)
{
    auto* button =
        spawnPart<PushButton>("Gameitems/Misc/ButtonForest", section(101, at(0.0f), 8.0f), at(0.0f, 5.0f));
    seconds(0.1f);
    EXPECT_TRUE(button->GetComponent<Collider>()->IsTrigger());
    moveHero(at(0.0f, 5.0f));
    seconds(0.2f);
    EXPECT_TRUE(button->ButtonPressed());
    EXPECT_NEAR(button->GetTransform()->EulerAnglesWorld().y, 45.0f, 0.01f);
}

// Gates and switches are made on the ground under them, not at height 0, so
// that the hero's distance to them holds on hilly levels.
TEST_F(GatesAndSwitches, QuestItemsAreMadeOnTheGround)
{
    test::BareLevel level;
    QuestItemTemplate gate(door, behind(), 4, 0);
    gate.position = Vec3(at(10.0f).x, 0.0f, at(10.0f).z);
    level.questItemManager->doors.push_back(gate);
    QuestItemTemplate lever("Gameitems/Misc/SwitchDesert", section(101, at(0.0f), 8.0f), 4, 0);
    lever.position = Vec3(at(0.0f, 5.0f).x, 0.0f, at(0.0f, 5.0f).z);
    level.questItemManager->buttons.push_back(lever);
    const TerrainManager& terrain = TerrainManager::Of(ScopeOf(world.get()));
    QuestItemGenerator::SpawnQuestItems(level, terrain);
    GameObject* parent = world->Find("QuestItems");
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->GetTransform().ChildCount(), 2u);
    for (const Vec3& where : {gate.position, lever.position})
        ASSERT_NE(std::abs(terrain.HeightAt(where)), 0.0f) << "a flat spot proves nothing";
    for (size_t i = 0; i < 2; ++i)
    {
        const Vec3 p = parent->GetTransform().GetChild(i)->Position();
        EXPECT_FLOAT_EQ(p.y, terrain.HeightAt(p));
        EXPECT_NE(parent->GetTransform().GetChild(i)->GetGameObject()->GetComponent<QuestItem>()->Section(),
                  nullptr);
    }
}

} // namespace
} // namespace qg
