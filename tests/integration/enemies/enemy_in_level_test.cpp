/*
 * Kills a troll inside a running level and follows what its death hands out: loot, gold and the
 * achievement count. Unlike a bare enemy level, this one has the game's own unit manager, player
 * stats and achievements, and the test reads its results from them. Frames pass only through the
 * calls to seconds, so each change needs one before its effect is checked.
 */
#include "core/helpers/asset_library.h"
#include "core/records/player_stats.h"
#include "game/game.h"
#include "game/main.h"
#include "enemies/enemy.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "progression/achievements/achievement_manager.h"
#include "integration/units/level_scene_fixture.h"
#include "units/combat/attackable.h"
#include "units/loot/collectable.h"
#include "units/parts/interactive_object.h"
#include "units/parts/unit_manager.h"
#include "world/loot/inventory.h"

#include <gtest/gtest.h>

namespace qg::test
{
namespace
{

class EnemyInLevel : public LevelScene
{
protected:
    void SetUp() override
    {
        LevelScene::SetUp();
        ASSERT_TRUE(Game::IsRunning());
        seconds(2.0f); // the intro
        hero = Game::UnitManager()->HeroObject();
        ASSERT_NE(hero, nullptr);
    }
    // A troll from the level's library a little ahead of the hero.
    Enemy* Troll()
    {
        GameObject* original = AssetLibrary::Current()->Get("Units/Enemys/Trolls/Troll");
        EXPECT_NE(original, nullptr);
        if (!original)
            return nullptr;
        // About 2.1 units from the hero, on the diagonal.
        Vec3 at = hero->GetTransform().Position() + Vec3(1.5f, 0.0f, 1.5f);
        return static_cast<Enemy*>(Game::UnitManager()->SpawnEnemy(*original, at));
    }
    GameObject* hero = nullptr;
};

// The dying enemy's inventory becomes pick-ups at its body, its gold is paid
// at once, and the kill counts for the achievements.
TEST_F(EnemyInLevel, ADeathDropsTheInventoryPaysTheGoldAndCountsTheKill)
{
    Enemy* troll = Troll();
    ASSERT_NE(troll, nullptr);
    auto loot = std::make_shared<Inventory>();
    // The pointer is kept so that the pick-up holding this item can be told from other
    // collectables in the level.
    auto globe = std::make_shared<InventoryItem>("Gameitems/HealthItems/HealthGlobe");
    loot->Add(globe);
    loot->Add(std::make_shared<Gold>(40));
    troll->GetComponent<InteractiveObject>()->AddInventory(loot);
    seconds(0.1f);
    // Money and kills are compared with their values just before the death, so whatever the level
    // start left there does not matter.
    const int goldBefore = Main::PlayerStats().Money();
    const int killsBefore = Main::AchievementManager().GetValue("EnemiesDefeated");
    const Vec3 at = troll->GetTransform()->Position();
    troll->GetComponent<Attackable>()->SetLife(0.0f);
    seconds(0.1f);

    EXPECT_TRUE(troll->IsDead());
    Collectable* dropped = nullptr;
    for (Collectable* pickup : world->FindObjectsOfType<Collectable>())
        if (pickup->GetInventory().HasItem(globe))
            dropped = pickup;
    ASSERT_NE(dropped, nullptr) << "the globe lies as a pick-up";
    Vec3 lies = dropped->GetTransform()->Position() - at;
    // Height is dropped, so only the distance along the ground counts.
    lies.y = 0.0f;
    EXPECT_LT(glm::length(lies), 1.5f) << "at the body";
    // Only an increase is required; the check does not tie the payment to the 40 in the inventory.
    EXPECT_GT(Main::PlayerStats().Money(), goldBefore) << "the gold is paid at once";
    EXPECT_EQ(Main::AchievementManager().GetValue("EnemiesDefeated"), killsBefore + 1);
}

} // namespace
} // namespace qg::test
