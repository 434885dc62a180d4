// A hidden shrine placed in the running level: found once, it tells the
// hero, earns the shrine medal and hands over its timed buff.

#include "tests/levels/quest_scene_fixture.h"

#include "core/records/statistic.h"
#include "engine/core/random.h"
#include "game/main.h"
#include "levels/quests/quest_texts.h"
#include "levels/quests/shrine.h"
#include "progression/achievements/achievement_manager.h"
#include "units/buffs/buffable_object.h"

namespace qg
{
namespace
{

class Shrines : public test::QuestScene
{
protected:
    // A placed shrine wrapper beside the hero; the kind it became.
    Shrine* placeShrine(float factor = 1.0f)
    {
        hero->GetComponent<BuffableObject>()->shrineDurationFactor = factor;
        GameObject* wrapper = spawn("Gameitems/Misc/ShrineDesert", nullptr, at(6.0f));
        EXPECT_NE(wrapper, nullptr);
        Shrine* shrine = wrapper ? wrapper->GetComponentInChildren<Shrine>() : nullptr;
        EXPECT_NE(shrine, nullptr) << "it became one of its kinds";
        seconds(0.1f);
        return shrine;
    }
    Buff* heroBuff(BuffType type) { return hero->GetComponent<BuffableObject>()->GetOperatingBuff(type); }
};

TEST_F(Shrines, AFoundShrineTellsRewardsAndIsSpent)
{
    Shrine* shrine = placeShrine();
    ASSERT_NE(shrine, nullptr);
    const BuffType kind = shrine->GetComponent<BuffableObject>()->sourceBuffs.front()->type;
    EXPECT_FALSE(Game::Statistic()->hiddenShrine);
    moveHero(at(6.0f));
    seconds(0.2f);
    EXPECT_EQ(headline(), QuestTexts::Text(ScopeOf(world.get()), shrine->name));
    EXPECT_EQ(Game::IngameGui()->notificationManager->message->Text(),
              QuestTexts::Text(ScopeOf(world.get()), "shrineFound"));
    EXPECT_TRUE(Game::Statistic()->hiddenShrine);
    EXPECT_EQ(Main::AchievementManager().GetValue("shrinesFound"), 1);
    ASSERT_NE(heroBuff(kind), nullptr);
    EXPECT_FLOAT_EQ(heroBuff(kind)->maxLifeTime, 20.0f);
    EXPECT_FALSE(shrine->IsActive());

    // Walking in again: a spent shrine says and gives nothing.
    Game::IngameGui()->notificationManager->ShowMessage("", "");
    moveHero(at(0.0f));
    seconds(0.2f);
    moveHero(at(6.0f));
    seconds(0.2f);
    EXPECT_EQ(headline(), "");
    EXPECT_EQ(Main::AchievementManager().GetValue("shrinesFound"), 1);
}

TEST_F(Shrines, TheHeroesShrineBonusLengthensTheBuff)
{
    Shrine* shrine = placeShrine(1.5f);
    ASSERT_NE(shrine, nullptr);
    const BuffType kind = shrine->GetComponent<BuffableObject>()->sourceBuffs.front()->type;
    moveHero(at(6.0f));
    seconds(0.2f);
    ASSERT_NE(heroBuff(kind), nullptr);
    EXPECT_FLOAT_EQ(heroBuff(kind)->maxLifeTime, 30.0f);
}

TEST_F(Shrines, APlacedShrineBecomesEachOfItsKindsStandingUp)
{
    std::set<std::string> kinds;
    for (uint64_t seed = 1; seed <= 12; ++seed)
    {
        Random::Global().Seed(seed);
        Shrine* shrine = placeShrine();
        ASSERT_NE(shrine, nullptr);
        kinds.insert(shrine->name);
        // The wrapper lies turned; the kind stands up in it.
        EXPECT_NEAR(shrine->GetTransform()->Up().y, 1.0f, 1e-4f);
        world->DestroyImmediate(shrine->GetTransform()->Parent()->GetGameObject());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"shrineFury", "shrinePower", "shrineProtection"}));
}

} // namespace
} // namespace qg
