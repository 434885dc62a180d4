/*
 * Lends spawning projectiles from the asset library's pool, launches them and checks what they
 * release: how many copies, where they stand and what buff value they carry. A spawner takes its
 * setup before the launch, because the fan and the wall release their copies during the launch
 * call itself. The last tests fly a line projectile over a grid with unreachable tiles.
 */
#include "units/projectile_fixture.h"

#include "tests/world/scenery_grid.h"
#include "units/buffs/buffable_object.h"
#include "units/projectiles/ground_effect.h"
#include "units/projectiles/line_spawn_projectile.h"
#include "units/projectiles/spawn_projectiles.h"
#include "world/scenery/doodad_manager.h"

namespace qg::test
{
namespace
{

// Spawners releasing copies of the shipped fire patch, which carries a
// FireDot definition.
class SpawnProjectileTest : public ProjectileTest
{
protected:
    // The object and buff kind are written on the template before lending, so the lent copy starts
    // with them. The fixture's shots list owns the template, and the type's name keeps the
    // templates of different kinds apart.
    template <class T> T* Spawner(const Vec3& at = Vec3(6, 0, 6))
    {
        GameObject& t = Shot<T>(std::string(typeid(T).name()));
        t.GetComponent<T>()->spawnedObject = "Effects/Projectiles/FirePatch";
        t.GetComponent<T>()->objectBuff = BuffType::FireDot;
        return Lend<T>(t, at);
    }
    // Where the released objects stand, relative to the spawner.
    static std::vector<Vec3> offsets(const SpawnProjectile& s)
    {
        std::vector<Vec3> out;
        for (GameObject* o : s.SpawnedObjects())
            out.push_back(o->GetTransform().Position() - s.GetTransform()->Position());
        return out;
    }
    // Returns -1 when the copy has no fire buff, so a missing payload fails the check without a
    // null access.
    static float payload(GameObject* copy)
    {
        BuffableObject* buffs = copy->GetComponent<BuffableObject>();
        SourceBuff* fire = buffs ? buffs->GetSourceBuff(BuffType::FireDot) : nullptr;
        EXPECT_NE(fire, nullptr);
        return fire ? fire->value : -1.0f;
    }
};

TEST_F(SpawnProjectileTest, ARingOfEightSpawnsAtRadiusTwoAndWidensUntilTheEnd)
{
    auto* ring = Spawner<CircleSpawnProjectile>();
    ring->setupObjects(BuffType::FireDot, 77.0f, 9.0f);
    ring->initTarget(nullptr, nullptr, Vec3(6, 0, 16), DamageEntity(), 0.0f, 3.0f);
    // 2 at 3 a second: spawned in the frame the radius first reaches 2.
    Frames(18);
    // The launch already takes one step of 3 / 30 = 0.1, so 18 frames bring the radius to about
    // 1.9 and the 19th to 2.
    EXPECT_FALSE(ring->ObjectsSpawned());
    Frame();
    ASSERT_TRUE(ring->ObjectsSpawned());
    std::vector<Vec3> at = offsets(*ring);
    ASSERT_EQ(at.size(), 8u);
    for (size_t i = 0; i < at.size(); ++i)
    {
        EXPECT_NEAR(glm::length(Vec2(at[i].x, at[i].z)), ring->CurRadius(), 1e-3f);
        // The flight is along +z, which is yaw 0, so copy 0 stands straight ahead and copy 7 at
        // 315 degrees.
        EXPECT_NEAR(YawOf(at[i]), Repeat360(45.0f * float(i)), 1e-2f);
    }
    GameObject* first = ring->SpawnedObjects()[0];
    EXPECT_FLOAT_EQ(payload(first), 77.0f);
    EXPECT_FLOAT_EQ(first->GetComponent<BuffableObject>()->GetSourceBuff(BuffType::FireDot)->maxLifeTime,
                    9.0f);
    Frames(30);
    EXPECT_NEAR(glm::length(offsets(*ring)[0]), ring->CurRadius(), 1e-3f);
    // Four seconds, then back in the pool; the copies live on.
    Frames(4 * 30 - 48 + 2);
    // 18 + 1 + 30 + 74 = 123 frames have run, a little more than the 120 that make four seconds.
    EXPECT_FALSE(ring->IsActivated());
    EXPECT_EQ(ring->SpawnedObjects().size(), 8u);
}

TEST_F(SpawnProjectileTest, AFanIsCentredOnTheFlightAndTheNextUseSpawnsTheTemplatesNumber)
{
    auto* fan = Spawner<MultiSpawnProjectile>();
    // Set before the launch, since the copies take their payload as they are released.
    fan->objectValue = 12.0f;
    fan->setupObjects(3, 1.0f);
    fan->initTarget(nullptr, nullptr, Vec3(6, 0, 12), DamageEntity(), 0.0f, 3.0f);
    std::vector<float> yaws;
    for (GameObject* o : fan->SpawnedObjects())
    {
        // World yaw may read as 345, which DeltaAngle turns into -15 so that both sides of the fan
        // compare by sign.
        yaws.push_back(DeltaAngle(0.0f, o->GetTransform().EulerAnglesWorld().y));
        EXPECT_FLOAT_EQ(payload(o), 12.0f);
        // A released ground effect burns as long as the fan lives.
        EXPECT_FLOAT_EQ(o->GetComponent<GroundEffect>()->maxLifeTime, 1.0f);
    }
    ASSERT_EQ(yaws.size(), 3u);
    EXPECT_NEAR(yaws[0], -15.0f, 1e-2f);
    EXPECT_NEAR(yaws[1], 0.0f, 1e-2f);
    EXPECT_NEAR(yaws[2], 15.0f, 1e-2f);
    // 35 frames pass the fan's one-second life, which sends it back to the pool.
    Frames(35);
    EXPECT_FALSE(fan->IsActivated());
    // Again from the pool, not set up: five, with the template's payload.
    auto* again = Lend<MultiSpawnProjectile>(*shots.back(), Vec3(6, 0, 6));
    // The pool returns the same object, so the earlier count of 3 and value of 12 must have been
    // put back to the template's 5 and 15.
    ASSERT_EQ(again, fan);
    again->initTarget(nullptr, nullptr, Vec3(6, 0, 12), DamageEntity(), 0.0f, 3.0f);
    ASSERT_EQ(again->SpawnedObjects().size(), 5u);
    EXPECT_FLOAT_EQ(payload(again->SpawnedObjects()[0]), 15.0f);
}

TEST_F(SpawnProjectileTest, AWallOfFourStandsAcrossThePathNotCentred)
{
    auto* wall = Spawner<WallSpawnProjectile>();
    wall->setupObjects(4, BuffType::FireDot, 30.0f);
    // Flying towards +x: the left axis is +z.
    wall->initTarget(nullptr, nullptr, Vec3(12, 0, 6), DamageEntity(), 0.0f, 3.0f);
    std::vector<Vec3> at = offsets(*wall);
    ASSERT_EQ(at.size(), 4u);
    // Copies stand 1.5 apart with index 2 on the path: index 0 is at (0 - 2) * 1.5 = -3 and index
    // 3 at 1.5, so an even count leans to one side.
    const float sideways[] = {-3.0f, -1.5f, 0.0f, 1.5f};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(at[i].z, sideways[i], 1e-3f);
        EXPECT_NEAR(at[i].x, 0.2f + 0.1f, 1e-3f); // minDistance plus the first step
        EXPECT_FLOAT_EQ(payload(wall->SpawnedObjects()[i]), 30.0f);
    }
}

TEST_F(SpawnProjectileTest, AWallPayloadOfAKindTheObjectLacksIsLoggedAndLeftOut)
{
    auto* wall = Spawner<WallSpawnProjectile>();
    wall->setupObjects(2, BuffType::Frost, 5.0f);
    wall->initTarget(nullptr, nullptr, Vec3(12, 0, 6), DamageEntity(), 0.0f, 3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cant find buff : Frost"));
    EXPECT_EQ(wall->SpawnedObjects().size(), 2u);
    // The copies are still released and keep the fire patch's own value of 15, untouched by the 5
    // meant for Frost.
    EXPECT_FLOAT_EQ(payload(wall->SpawnedObjects()[0]), 15.0f);
}

// A scenery grid over world -4..36 whose tiles from world x 10 on cannot be reached.
class LineSpawnProjectileTest : public ProjectileTest
{
protected:
    void SetUp() override
    {
        ProjectileTest::SetUp();
        // With the grid starting at world -4, tile 14 begins at world x 10, so tiles 0 to 13 are
        // reachable.
        FillSceneryGrid(*scope->level.Get<DoodadManager>(), [](int x, int) { return x < 14; });
    }
};

TEST_F(LineSpawnProjectileTest, ALineLeavesFireEveryIntervalAndStopsAtTheFirstUnreachableTile)
{
    GameObject& t = Shot<LineSpawnProjectile>("Line");
    auto* line = Lend<LineSpawnProjectile>(t, Vec3(2, 0, 6));
    // These are set on the lent copy, not on its template, and have to be in place before the
    // launch.
    line->spawnedObject = "Effects/Projectiles/FirePatch";
    line->spawnedLifeTime = 2.5f;
    line->initTarget(nullptr, nullptr, Vec3(30, 0, 6), DamageEntity(), 0.0f, 5.0f);
    Frames(60);
    // At x 4.2, 6.3 and 8.5; the next step would be at x 10.7, beyond the reach.
    std::vector<GroundEffect*> fires = world->FindObjectsOfType<GroundEffect>();
    ASSERT_EQ(fires.size(), 3u);
    EXPECT_FALSE(line->IsActivated());
    // The 60 frames last 2 s and would carry the shot from x 2 to about 12 at speed 5, so a
    // shorter life and an x below 11 show that it stopped at the edge.
    EXPECT_LT(line->CurLifeTime(), 2.0f);
    EXPECT_LT(line->GetTransform()->Position().x, 11.0f);
    for (GroundEffect* fire : fires)
    {
        EXPECT_LT(fire->GetTransform()->Position().x, 10.0f);
        EXPECT_LE(fire->maxLifeTime, 2.5f);
    }
}

} // namespace
} // namespace qg::test
