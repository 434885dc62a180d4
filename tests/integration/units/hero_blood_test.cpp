#include "core/helpers/asset_library.h"
#include "enemies/enemy.h"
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
        blood->basicFX = {"Gameitems/Sound"};
        blood->fatalFX = {"Gameitems/Sound"};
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
    // A kill in Wrathrush draws from the fatal list (chance, turn, pick); the
    // splash lies beside the enemy.
    before = rng.Draws();
    enemy->SetLife(0.0f);
    blood->SplashFX(*enemy);
    EXPECT_EQ(rng.Draws(), before + 3);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 1u);
    // Without a kill the splash list is used, which is empty here.
    enemy->SetLife(50.0f);
    before = rng.Draws();
    blood->SplashFX(*enemy);
    EXPECT_EQ(rng.Draws(), before + 2);
}

} // namespace
} // namespace qg
