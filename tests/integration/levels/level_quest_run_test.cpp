// A built level's own quest played through, and a restart of the build.

#include "integration/units/level_scene_fixture.h"

#include "core/context/scope.h"
#include "enemies/chest_quest.h"
#include "engine/scene/game_object.h"
#include "game/game.h"
#include "levels/quests/button.h"
#include "levels/quests/gate.h"
#include "levels/quests/lever_quest.h"
#include "levels/quests/quest_manager.h"
#include "ui/tutorial/tutorial_joystick_zone.h"
#include "units/parts/unit_manager.h"
#include "world/definition/level_abstract.h"
#include "world/terrain/terrain_manager.h"

#include <cmath>
#include <set>
#include <string>

namespace qg
{
namespace
{

// Dusty Paths with seed 2 guards its passage with a lever.
class LeverLevel : public test::LevelScene
{
protected:
    LeverLevel() { levelSeed = 2; }
};

TEST_F(LeverLevel, PullingTheLevelsLeverOpensItsGate)
{
    ASSERT_TRUE(Game::IsRunning());
    seconds(2.0f);
    const QuestManager::QuestList* quests = Game::QuestManager()->Quests();
    ASSERT_NE(quests, nullptr);
    ASSERT_EQ(quests->size(), 1u);
    auto quest = std::dynamic_pointer_cast<LeverQuest>(quests->front());
    ASSERT_NE(quest, nullptr);
    ASSERT_EQ(quest->AllButtons().size(), 1u);
    Button* lever = quest->AllButtons().front().Get();
    Gate* gate = nullptr;
    for (Gate* candidate : world->FindObjectsOfType<Gate>())
        if (candidate->GetQuest() == quest.get())
            gate = candidate;
    ASSERT_NE(gate, nullptr) << "the quest's gate is bound to it";
    // The placed items hang under the build's parent, on the ground.
    for (Component* item : {static_cast<Component*>(lever), static_cast<Component*>(gate)})
    {
        EXPECT_EQ(item->GetTransform()->Parent()->GetGameObject()->Name(), "QuestItems");
        const Vec3 p = item->GetTransform()->Position();
        EXPECT_NEAR(p.y, TerrainManager::Of(ScopeOf(world.get())).HeightAt(p), 1e-3f);
    }
    EXPECT_FALSE(gate->IsOpen());

    GameObject* hero = Game::UnitManager()->HeroObject();
    hero->GetTransform().SetPosition(lever->GetTransform()->Position());
    seconds(0.5f);
    EXPECT_TRUE(lever->ButtonPressed());
    EXPECT_TRUE(quest->IsFinished());
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Quest Completed: LeverQuest"));
    EXPECT_TRUE(quests->empty());
}

// A restart removes everything the build made: the level comes back with
// one chest and one reverb zone.
TEST_F(LeverLevel, ARestartLeavesOneChestAndOneReverbZone)
{
    ASSERT_TRUE(Game::IsRunning());
    // The zone is known by its template's name: its part may be missing
    // from a template read before the audio parts were registered.
    const std::string zone = Game::Instance()->Level()->reverbZonePath;
    ASSERT_FALSE(zone.empty());
    auto count = [this, zone]
    {
        size_t zones = 0;
        for (GameObject* object : world->Objects())
            zones += object->Name() == zone ? 1 : 0;
        return std::pair{world->FindObjectsOfType<ChestQuest>(true).size(), zones};
    };
    ASSERT_EQ(count(), (std::pair<size_t, size_t>{1, 1}));
    const size_t gates = world->FindObjectsOfType<Gate>(true).size();
    ASSERT_GT(gates, 0u);
    auto rootNames = [this]
    {
        std::multiset<std::string> names;
        for (GameObject* object : world->RootObjects())
            names.insert(object->Name());
        return names;
    };
    const auto before = rootNames();
    Game::Instance()->Restart();
    for (int i = 0; i < 300 && !Game::IsRunning(); ++i)
        world->Step(1.0f / 30.0f);
    ASSERT_TRUE(Game::IsRunning());
    EXPECT_EQ(count(), (std::pair<size_t, size_t>{1, 1}));
    EXPECT_EQ(world->FindObjectsOfType<Gate>(true).size(), gates);
    EXPECT_EQ(rootNames(), before) << "nothing of the first build is left over";
}

// Forest of Thorns with seed 34 ends on raised ground.
class RaisedChestLevel : public test::LevelScene
{
protected:
    RaisedChestLevel()
    {
        levelId = 5;
        levelSeed = 34;
    }
};

// The chest stands on the ground, where the hero's strikes reach it.
TEST_F(RaisedChestLevel, TheChestStandsOnTheGround)
{
    ASSERT_TRUE(Game::IsRunning());
    ChestQuest* chest = world->FindObjectOfType<ChestQuest>();
    ASSERT_NE(chest, nullptr);
    const Vec3 at = chest->GetTransform()->Position();
    const float ground = TerrainManager::Of(ScopeOf(world.get())).HeightAt(at);
    ASSERT_GT(std::abs(ground), 1.0f) << "the fixture's chest stands on raised or sunk ground";
    EXPECT_NEAR(at.y, ground, 1e-3f);
}

class TutorialLevel : public test::LevelScene
{
protected:
    TutorialLevel() { levelId = 0; }
};

// The tutorial's stick zone stands at the start, on the ground, and goes once
// the hero has walked out of it.
TEST_F(TutorialLevel, TheStickZoneStandsAtTheStartUntilTheHeroLeavesIt)
{
    ASSERT_TRUE(Game::IsRunning());
    auto zones = world->FindObjectsOfType<TutorialJoystickZone>(true);
    ASSERT_EQ(zones.size(), 1u);
    const Vec2 start = Game::Instance()->Level()->startPosition;
    const Vec3 at = zones.front()->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, start.x);
    EXPECT_FLOAT_EQ(at.z, start.y);
    EXPECT_NEAR(at.y, TerrainManager::Of(ScopeOf(world.get())).HeightAt(at), 1e-3f);
    EXPECT_EQ(zones.front()->GetTransform()->Parent()->GetGameObject()->Name(), "QuestItems");
    GameObject* hero = Game::UnitManager()->HeroObject();
    hero->GetTransform().SetPosition(at + Vec3(12.0f, 0.0f, 0.0f));
    seconds(0.3f);
    EXPECT_TRUE(world->FindObjectsOfType<TutorialJoystickZone>(true).empty());
}

} // namespace
} // namespace qg
