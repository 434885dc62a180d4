// The stronghold's and the ice world's levels as they are built: the falling
// rocks of The Caves strike the hero on their mark, and the mortars,
// riflemen and liches the levels place strike him from afar.

#include "enemies/traps/casted_rocks.h"
#include "enemies/traps/rock_trap.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/game.h"
#include "integration/units/level_scene_fixture.h"
#include "units/attack/attacking_object.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"
#include "world/monsters/monster_template.h"

#include <gtest/gtest.h>

#include <string>

namespace qg
{
namespace
{

// Level and seed are template arguments, so each pair is a fixture type of its own and can be
// named in TEST_F.
template <int Level, int Seed> class BuiltLevel : public test::LevelScene
{
protected:
    void SetUp() override
    {
        // Both values must be in place before the base SetUp, which builds the level from them.
        levelId = Level;
        levelSeed = Seed;
        LevelScene::SetUp();
        ASSERT_TRUE(Game::IsRunning());
        seconds(2.0f); // the intro
        hero = Game::UnitManager()->Hero();
        ASSERT_NE(hero, nullptr);
        life = hero->GetGameObject()->GetComponent<Attackable>();
        // Without dodging, a strike that lands always costs life, so the tests can take a drop in
        // life as proof. The huge pool keeps the hero alive throughout. Near 1e6 a float moves in
        // steps of 0.0625, so far smaller damage would not show.
        life->chanceToDodge = 0.0f;
        life->maxLife = life->curLife = 1e6f;
    }
    void PutHero(const Vec3& at) { hero->GetTransform()->SetPosition(at); }
    Player* hero = nullptr;
    Attackable* life = nullptr;
};

using TheCaves = BuiltLevel<8, 37>;

TEST_F(TheCaves, ItsRockTrapsDropRocksThatStrikeTheHeroOnTheirMark)
{
    std::vector<RockTrap*> traps = world->FindObjectsOfType<RockTrap>();
    ASSERT_GE(traps.size(), 5u) << "the caves place their rock traps";
    for (RockTrap* trap : {traps.front(), traps.back()})
    {
        const Vec3 mark = trap->GetTransform()->Position();
        PutHero(mark);
        const float before = life->CurLife();
        bool fell = false;
        // Waits at most 2 s and stops at the first change of life. The hero is put back after each
        // step so that nothing carries him off the mark, and fell keeps its value once set,
        // because the rocks may be gone again by the end.
        for (int f = 0; f < 60 && life->CurLife() == before; ++f)
        {
            world->Step(1.0f / 30.0f);
            PutHero(mark);
            fell = fell || world->FindObjectOfType<CastedRocks>() != nullptr;
        }
        EXPECT_TRUE(fell) << "rocks fell at " << mark.x << ", " << mark.z;
        EXPECT_LT(life->CurLife(), before) << "and struck the hero";
        // Takes the hero 30 units off the mark and lets the fallen rocks clear. The next trap then
        // starts with no rocks in the world, so fell can only come from new ones.
        PutHero(mark + Vec3(30.0f, 0.0f, 0.0f));
        seconds(6.0f);
        EXPECT_EQ(world->FindObjectOfType<CastedRocks>(), nullptr) << "fallen rocks go after a while";
    }
}

// The hero stands a throw away from a placed enemy of the kind; the enemy
// wakes, aims and its shots strike him.
template <int Level, int Seed> class RangedInLevel : public BuiltLevel<Level, Seed>
{
protected:
    void StruckFromAfarBy(const std::string& kind, float distance)
    {
        SCOPED_TRACE(kind);
        UnitManager* units = Game::UnitManager();
        MonsterTemplate* placed = nullptr;
        // Matches on part of the model path; when several placed enemies fit, the last one in the
        // list is used.
        for (const auto& t : units->Templates())
            if (t->modelPath.find(kind) != std::string::npos)
                placed = t.get();
        ASSERT_NE(placed, nullptr) << "the level places a " << kind;
        const Vec3 at = placed->position;
        this->PutHero(at + Vec3(distance, 0.0f, 0.0f));
        const float before = this->life->CurLife();
        for (int f = 0; f < 30 * 20 && this->life->CurLife() == before; ++f)
        {
            this->world->Step(1.0f / 30.0f);
            // The enemy may not exist yet, so the hero first waits beside its placed position.
            // Once it is there he is moved along with it, and an enemy that walks towards him
            // never closes the distance.
            if (GameObject* enemy = placed->spawnedObject.Get())
                this->PutHero(enemy->GetTransform().Position() + Vec3(distance, 0.0f, 0.0f));
        }
        GameObject* enemy = placed->spawnedObject.Get();
        ASSERT_NE(enemy, nullptr);
        EXPECT_LT(this->life->CurLife(), before) << "struck from " << distance;
        // Life could also drop through some other monster near by; the enemy's own count ties the
        // strike to it.
        EXPECT_GE(enemy->GetComponent<AttackingObject>()->NumOfSuccessfulAttacks(), 1);
    }
};

using ForgottenStronghold = RangedInLevel<9, 38>;
using FrozenFortress = RangedInLevel<12, 41>;

TEST_F(ForgottenStronghold, ItsMortarsAndRiflemenStrikeTheHeroFromAfar)
{
    StruckFromAfarBy("MadMortar", 7.0f);
    StruckFromAfarBy("MadRifleman", 6.0f);
}

TEST_F(FrozenFortress, ItsLichWizardsAndCastersStrikeTheHeroFromAfar)
{
    StruckFromAfarBy("LichWizard", 6.0f);
    StruckFromAfarBy("LichCaster", 6.0f);
}

} // namespace
} // namespace qg
