#include "core/helpers/asset_library.h"
#include "enemies/enemy.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/combat/attackable.h"
#include "units/combat/combo_counter.h"
#include "units/hero/player_blood_effects.h"

#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

// The hero's blood part with its hit combo, an enemy and a barrel to strike;
// a shipped template stands in for the effects.
class HeroBlood : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        world->CreateObject("Game")->AddComponent<AssetLibrary>()->InitLibrary();
        GameObject* hero = world->CreateObject("Player");
        combo = hero->AddComponent<ComboCounter>();
        blood = hero->AddComponent<PlayerBloodEffects>();
        blood->basicFX = {"Models/Gameitems/Sound"};
        blood->fatalFX = {"Models/Gameitems/Sound"};
        GameObject* e = world->CreateObject("Mob");
        e->AddComponent<Enemy>();
        enemy = e->AddComponent<Attackable>();
        barrel = world->CreateObject("Barrel")->AddComponent<Attackable>();
        world->Step(1.0f / 30.0f);
    }
    void TearDown() override
    {
        world.reset();
        Time::Reset();
    }
    std::unique_ptr<World> world = std::make_unique<World>();
    ComboCounter* combo = nullptr;
    PlayerBloodEffects* blood = nullptr;
    Attackable* enemy = nullptr;
    Attackable* barrel = nullptr;
};

TEST_F(HeroBlood, OnlyEnemiesBleedAndOnlyWithTheComboChance)
{
    Random& rng = Random::Global();
    uint64_t before = rng.Draws();
    blood->BasicFX(*barrel);
    EXPECT_EQ(rng.Draws(), before) << "no dice for a barrel";
    blood->BasicFX(*enemy);
    blood->SplashFX(*enemy);
    EXPECT_EQ(rng.Draws(), before + 2) << "chance 0 never bleeds";
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 0u);

    combo->IncreaseCombo(ComboCounter::combosWrathrush);
    ASSERT_FLOAT_EQ(combo->GetRageBloodChance(), 1.0f);
    blood->BasicFX(*enemy);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 1u) << "the basic effect sits on the enemy";
    // A kill in Wrathrush draws the chance and the turn from the rules'
    // generator and picks from the fatal list with its own; the splash lies
    // beside the enemy.
    before = rng.Draws();
    enemy->SetLife(0.0f);
    blood->SplashFX(*enemy);
    EXPECT_EQ(rng.Draws(), before + 2);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 1u);
    // Without a kill the splash list is used, which is empty here.
    enemy->SetLife(50.0f);
    before = rng.Draws();
    blood->SplashFX(*enemy);
    EXPECT_EQ(rng.Draws(), before + 2);
}

// In Wrathrush every strike on an enemy bleeds, whatever the dice show.
TEST_F(HeroBlood, EveryStruckEnemyBleedsInWrathrush)
{
    combo->IncreaseCombo(ComboCounter::combosWrathrush);
    for (int strike = 0; strike < 200; ++strike)
        blood->BasicFX(*enemy);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 200u);
}

// A list naming an effect nothing serves is warned of once; the others show.
TEST_F(HeroBlood, AMissingEffectIsWarnedOfOnceAndTheRestStillShow)
{
    LogCapture log;
    blood->basicFX = {"Effects/Blood/NoSuchBlood"};
    blood->bloodDropFX = "Effects/Blood/BloodDrops";
    combo->IncreaseCombo(ComboCounter::combosWrathrush);
    const size_t before = world->ObjectCount();
    for (int strike = 0; strike < 3; ++strike)
        blood->BasicFX(*enemy);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 0u);
    EXPECT_GE(world->ObjectCount(), before + 3) << "three drops";
    int warnings = 0;
    for (const LogLine& line : log.Lines())
        warnings += line.text.find("Effects/Blood/NoSuchBlood") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace qg
