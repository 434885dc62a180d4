#include "core/helpers/asset_library.h"
#include "hero_fight_fixture.h"
#include "units/projectiles/arc_projectiles.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

class ProjectilesInLevel : public test::HeroFight
{
};

// The shipped snake drake spits slime at the hero from its pool.
TEST_F(ProjectilesInLevel, ASnakeDrakeSpitsSlimeThatHitsTheHeroAndGoesBack)
{
    GameObject* drake = AssetLibrary::Current()->Get("Units/Enemys/Snakes/SnakeDrake");
    ASSERT_NE(drake, nullptr);
    GameObject* copy = world->Instantiate(*drake);
    copy->GetTransform().SetPosition(hero->GetTransform()->Position() + ahead * 5.0f);
    Attackable* life = hero->GetGameObject()->GetComponent<Attackable>();
    float before = life->CurLife();
    seconds(8.0f);
    std::vector<SlimeProjectile*> shots = world->FindObjectsOfType<SlimeProjectile>(true);
    EXPECT_FALSE(shots.empty());
    // Fired again and again, by few objects.
    EXPECT_LE(shots.size(), 3u);
    EXPECT_LT(life->CurLife(), before);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "has no attached Projectile"));
}

} // namespace
} // namespace qg
