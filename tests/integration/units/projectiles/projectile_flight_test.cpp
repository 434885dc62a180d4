#include "units/projectile_fixture.h"

#include "units/projectiles/arc_projectiles.h"
#include "units/projectiles/claw_projectile.h"

#include <cmath>

namespace qg::test
{
namespace
{

class ProjectileFlightTest : public ProjectileTest
{
};

// Arcs with their peak above the straight line at mid-flight.
TEST_F(ProjectileFlightTest, AnArcPeaksAtHalfItsHeightAndLastsDistanceOverSpeed)
{
    struct Case
    {
        float height;
        float peak;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{4.0f, 2.0f}})
    {
        SCOPED_TRACE(c.height);
        GameObject& axe = Shot<AxeProjectile>("Axe" + std::to_string(int(c.height)));
        auto* shot = Lend<AxeProjectile>(axe, Vec3(0, 1, 0));
        ASSERT_TRUE(shot);
        // 6 units at 3 per second: 60 frames.
        shot->initTarget(nullptr, nullptr, Vec3(6, 1, 0), DamageEntity(), c.height, 3.0f);
        // The first step is taken in the frame of the shot.
        EXPECT_NEAR(shot->Process(), 3.0f / 6.0f / 30.0f, 1e-5f);
        float highest = 0.0f;
        int frames = 0;
        while (shot->IsActivated() && frames < 200)
        {
            Frame();
            ++frames;
            highest = std::max(highest, shot->GetTransform()->Position().y - 1.0f);
            if (std::abs(shot->Process() - 0.5f) < 1e-4f)
            {
                EXPECT_NEAR(shot->GetTransform()->Position().y - 1.0f, c.peak, 1e-4f);
            }
        }
        EXPECT_NEAR(highest, c.peak, 1e-3f);
        // 59 frames to the point (give or take the rounding of the steps),
        // one frame resting there, then off.
        EXPECT_NEAR(frames, 60, 1);
        EXPECT_FALSE(shot->isActive());
    }
}

// A shot whose start is its aimed point ends without dividing by zero.
TEST_F(ProjectileFlightTest, AnArcOfDistanceZeroEndsAtItsPoint)
{
    GameObject& ice = Shot<IceProjectile>("Ice");
    auto* shot = Lend<IceProjectile>(ice, Vec3(2, 1, 2));
    shot->initTarget(nullptr, nullptr, Vec3(2, 1, 2), DamageEntity(), 3.0f, 10.0f);
    Vec3 p = shot->GetTransform()->Position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
    EXPECT_EQ(p, Vec3(2, 1, 2));
    Frame();
    EXPECT_FALSE(shot->IsActivated());
}

// Taken again from its pool, a shot flies exactly as the first time.
TEST_F(ProjectileFlightTest, AReusedShotFliesLikeTheFirst)
{
    GameObject& spear = Shot<SpearProjectile>("Spear");
    auto fly = [&]
    {
        auto* shot = Lend<SpearProjectile>(spear, Vec3(0, 1, 0));
        shot->initTarget(nullptr, nullptr, Vec3(6, 1, 3), DamageEntity(), 2.0f, 6.0f);
        std::vector<Vec3> path;
        while (shot->IsActivated())
        {
            Frame();
            path.push_back(shot->GetTransform()->Position());
        }
        return std::make_pair(shot, path);
    };
    auto [first, path1] = fly();
    auto [second, path2] = fly();
    EXPECT_EQ(first, second);
    EXPECT_EQ(path1, path2);
}

TEST_F(ProjectileFlightTest, AMageBoltBendsAfterTheHeroAtItsLimit)
{
    GameObject* hero = Unit("Hero", Vec3(8, 0, 2), true);
    GameObject& bolt = Shot<MageProjectile>("Bolt");
    auto* shot = Lend<MageProjectile>(bolt, Vec3(2, 1, 2));
    hero->GetTransform().SetPosition(Vec3(8, 1, 8));
    shot->initTarget(nullptr, nullptr, Vec3(8, 1, 2), DamageEntity(), 0.0f, 3.0f);
    // Towards the hero by 3.5 a second, from the frame of the shot on.
    EXPECT_NEAR(glm::length(shot->TargetPos() - Vec3(8, 1, 2)), 3.5f / 30.0f, 1e-4f);
    EXPECT_NEAR(shot->TargetPos().z, 2.0f + 3.5f / 30.0f, 1e-4f);
}

TEST_F(ProjectileFlightTest, AClawThatNeverCatchesTheHeroVanishesAfterTwoSeconds)
{
    Unit("Hero", Vec3(10, 0, 10), true);
    GameObject& claw = Shot<ClawProjectile>("Claw");
    auto* shot = Lend<ClawProjectile>(claw, Vec3(1, 1, 1));
    shot->initTarget(nullptr, nullptr, Vec3(10, 1, 10), DamageEntity(), 0.0f, 0.5f);
    Frames(59);
    EXPECT_TRUE(shot->IsActivated());
    EXPECT_GT(glm::length(shot->GetTransform()->Position() - Vec3(1, 1, 1)), 0.0f);
    Frames(3);
    EXPECT_FALSE(shot->IsActivated());
    EXPECT_FALSE(shot->isActive());
}

} // namespace
} // namespace qg::test
