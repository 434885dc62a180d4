#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "units/parts/sight_line.h"

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>

namespace qg
{
namespace
{

// A watcher at the origin, its target 6 along x and a wall that may stand
// between them.
class SightLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Time::Reset();
        Physics::ResetLayerCollisions();
        target = box("Target", {6, 1, 0});
        wall = box("Wall", {20, 1, 0});
        watcher = world->CreateObject("Watcher");
        watcher->GetTransform().SetPosition({0, 1, 0});
        body = watcher->AddComponent<CharacterController>();
        world->Step(1.0f / 30.0f);
    }

    GameObject* box(const char* name, const Vec3& at)
    {
        GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
        return o;
    }
    SightLine line(uint32_t mask = ~0u) const { return SightLine{{0, 1, 0}, {6, 1, 0}, target, mask}; }
    // Whether the wall blocks a sweep at x = 3, where the physics world last
    // synced it (a sweep syncs nothing itself).
    bool wallSyncedBetween()
    {
        btCapsuleShape shape(0.2f, 0.5f);
        SweepHit hit;
        return PhysicsWorld::Of(watcher)->Sweep(*body, shape, {3, 1, -2}, {3, 1, 2}, hit);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
    GameObject* target = nullptr;
    GameObject* wall = nullptr;
    GameObject* watcher = nullptr;
    CharacterController* body = nullptr;
};

TEST_F(SightLineTest, IsClearWhenTheFirstColliderOnItIsTheTargets)
{
    EXPECT_TRUE(line().Clear());
    wall->GetTransform().SetPosition({3, 1, 0});
    EXPECT_FALSE(line().Clear()) << "the wall stands between";
    int doodads = Layers::NameToLayer("Doodads");
    wall->SetLayer(doodads);
    EXPECT_TRUE(line(~(1u << doodads)).Clear()) << "the wall's layer is not looked at";
    target->GetTransform().SetPosition({3, 1, 4});
    EXPECT_FALSE(line(~(1u << doodads)).Clear()) << "the target is off the line";
}

TEST_F(SightLineTest, SeesOnlyAlongALineItIsAskedAbout)
{
    EXPECT_TRUE(SeesAlong(line()));
    EXPECT_FALSE(SeesAlong(line(), false));
    EXPECT_FALSE(SeesAlong(std::nullopt));
    EXPECT_FALSE(SeesAlong(std::nullopt, false));
}

// A check that skips the cast leaves the physics world synced as the cast
// would have: a line of some length syncs, one of none does not.
TEST_F(SightLineTest, ASkippedCastSyncsWhereTheCastWould)
{
    struct Case
    {
        const char* name;
        Vec3 to;
        bool synced;
    };
    const Case cases[] = {
        {"to the target", {6, 1, 0}, true},
        {"of no length", {0, 1, 0}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wall->GetTransform().SetPosition({20, 1, 0});
        Physics::SyncTransforms();
        wall->GetTransform().SetPosition({3, 1, 0});

        EXPECT_FALSE(SeesAlong(SightLine{{0, 1, 0}, c.to, target, ~0u}, false));

        EXPECT_EQ(wallSyncedBetween(), c.synced);
    }
}

} // namespace
} // namespace qg
