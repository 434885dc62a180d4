/*
 * Plays a boss level in which the placed boss is destroyed early and a troll flagged as boss takes
 * its place, and reads the level's progress after each step. Progress must stay at 0 without a
 * boss, follow the life the new boss has lost, and keep its last value once that boss is gone.
 */
#include "integration/units/level_scene_fixture.h"

#include "core/helpers/asset_library.h"
#include "enemies/enemy.h"
#include "engine/scene/game_object.h"
#include "levels/level_progress.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"
#include "world/monsters/monster_template.h"

#include <memory>

namespace qg::test
{
namespace
{

// The act's first boss level, whose progress is the boss fight's.
class BossLevelProgress : public LevelScene
{
protected:
    // Set in the constructor because gtest runs it before SetUp.
    BossLevelProgress() { levelId = 4; }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world->Step(1.0f / 30.0f);
    }
};

TEST_F(BossLevelProgress, FollowsTheBossesLifeAndHoldsWhenABossGoesBeforeIt)
{
    ASSERT_TRUE(Game::IsRunning());
    ASSERT_TRUE(Game::IsBossLevel());
    UnitManager& units = *Game::UnitManager();
    LevelProgress& progress = *Game::LevelProgress();
    frames(8);
    // The level's own boss goes before the progress has read any life of it.
    if (EnemyRoot* placed = units.Boss())
        Destroy(placed->GetGameObject());
    frames(8);
    EXPECT_EQ(units.Boss(), nullptr);
    // A boss that vanishes unread must not count as beaten.
    EXPECT_FLOAT_EQ(progress.Progress(), 0.0f);

    GameObject* troll = Game::AssetLibrary()->Get("Units/Enemys/Trolls/Troll");
    ASSERT_NE(troll, nullptr);
    Vec3 near = units.Hero()->GetTransform()->Position() + Vec3(3.0f, 0.0f, 0.0f);
    Enemy& kind = *troll->GetComponent<Enemy>();
    // The flag goes on the library's troll while the unit manager spawns from it, and is taken
    // back below; no ASSERT stands between, so it is always restored.
    kind.isBoss = true;
    auto monster = std::make_shared<MonsterTemplate>();
    monster->model = troll;
    monster->position = near;
    units.SetTemplates({monster});
    frames(20);
    kind.isBoss = false;
    auto* boss = dynamic_cast<EnemyRoot*>(monster->spawnedEnemy.Get());
    ASSERT_NE(boss, nullptr);
    Attackable& life = *boss->GetComponent<Attackable>();
    ASSERT_EQ(units.Boss(), boss);
    // A quarter of the life left means 1 - 0.25 = 0.75 progress.
    life.SetLife(life.MaxLife() * 0.25f);
    frames(8);
    EXPECT_NEAR(progress.Progress(), 0.75f, 1e-3f);

    Destroy(boss->GetGameObject());
    frames(8);
    EXPECT_NEAR(progress.Progress(), 0.75f, 1e-3f) << "the last value holds";
}

} // namespace
} // namespace qg::test
