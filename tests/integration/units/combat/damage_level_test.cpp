/*
 * Checks that deaths, damage and combos reach the level's own objects when a Game component runs
 * the scene. The fixture drops the standalone unit registry of its base and lets Game set up its
 * managers in the first frame. The tests then act on units directly and read the outcome from the
 * quest chest or from Game::Statistic().
 */
#include "units/damage_fixture.h"

#include "core/records/statistic.h"
#include "enemies/chest_quest.h"
#include "enemies/enemy.h"
#include "game/game.h"
#include "units/combat/combo_counter.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/player.h"
#include "units/hero/player_attackable.h"

namespace qg::test
{
namespace
{

// Units inside a level scene whose driver has made its managers.
class DamageInLevelTest : public DamageTest
{
protected:
    void SetUp() override
    {
        DamageTest::SetUp();
        // The base fixture's registry is released before Game is added, so that the managers made
        // by the driver are the ones in use.
        units.reset();
        world->CreateObject("Game")->AddComponent<Game>();
        chest = world->CreateObject("Chest")->AddComponent<ChestQuest>();
        // The managers are there only after a frame, and the assertions stop a test early if they
        // are not.
        Frame();
        ASSERT_NE(Game::LevelManager(), nullptr);
        ASSERT_NE(Game::Statistic(), nullptr);
    }
    ChestQuest* chest = nullptr;
};

TEST_F(DamageInLevelTest, OnlyABossDeathReachesTheLevelEndings)
{
    Attackable& mob = Unit("Mob", 0, [](GameObject& o) { o.AddComponent<Enemy>(); });
    Attackable& keeper = Unit("Keeper", 0,
                              [](GameObject& o)
                              {
                                  Enemy* enemy = o.AddComponent<Enemy>();
                                  enemy->isBoss = true;
                                  enemy->miniBoss = true;
                              });
    Frame();
    // An ordinary enemy dies first, so a chest that reacted to just any death would fail before
    // the keeper's turn.
    mob.die(false);
    EXPECT_FALSE(chest->IsKeeperDefeated());
    keeper.die(false);
    EXPECT_TRUE(chest->IsKeeperDefeated());
}

TEST_F(DamageInLevelTest, TheHerosDamageAndCombosGoToTheLevelStatistic)
{
    PlayerAttackable& hero = Unit<PlayerAttackable>("Hero", 0,
                                                    [](GameObject& o)
                                                    {
                                                        o.AddComponent<Player>();
                                                        o.AddComponent<ComboCounter>();
                                                    });
    Attackable& mob = Unit("Mob");
    Frame();
    Statistic& stat = *Game::Statistic();
    DamageReport r = DamageCalculator::calculateDamage(Striker(mob), hero, DamageEntity(25, 0, 0, 2));
    hero.hit(Striker(mob), r, false);
    // The hero takes 25 from the strike and 5 from the environment, which makes 30 booked and 70
    // of 100 life left. Counting the mob's 7 too would give 37.
    hero.HitWithEnvironmentDamage(5);
    // Hits on other units are not the hero's damage taken.
    mob.HitWithEnvironmentDamage(7);
    EXPECT_FLOAT_EQ(stat.damageInput, 30);
    EXPECT_FLOAT_EQ(hero.CurLife(), 70);

    // The test never hands the counter a statistic, so the value below shows that it found the
    // level's by itself.
    hero.comboCounter->IncreaseCombo(6);
    EXPECT_EQ(stat.highestCombo, 6);
}

} // namespace
} // namespace qg::test
