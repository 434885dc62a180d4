// Monster houses: waking and sleeping with the hero's distance (the spawner
// paused asleep), hit reactions, death with its loot from any state, and the
// mobs that come out of the door and sink once they leave the spawner.

#include "integration/enemies/enemy_fixture.h"
#include "support/test_scope.h"
#include "world/terrain/terrain_manager.h"

#include "core/helpers/asset_library.h"
#include "enemies/spawners/mob_spawner.h"
#include "enemies/summons/sink_and_destroy.h"
#include "engine/assets/asset_types.h"
#include "engine/physics/capsule_collider.h"
#include "levels/houses/house.h"
#include "levels/houses/house_behaviour.h"
#include "units/combat/attackable.h"
#include "units/loot/collectable.h"
#include "units/loot/drop_manager.h"
#include "units/parts/spawnable.h"
#include "units/parts/standing_object.h"

namespace qg::test
{
namespace
{

AssetLibrary* activeLibrary = nullptr;
DropManager* activeDrops = nullptr;

class Houses : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        // The trolls and the loot come from the shipped data.
        RegisterAssetTypes(store, registry);
        store.SetDataDir(QG_SOURCE_DATA);
        GameObject* game = world->CreateObject("Game");
        activeLibrary = game->AddComponent<AssetLibrary>();
        activeLibrary->SetResourceStore(&store);
        activeLibrary->InitLibrary();
        activeDrops = game->AddComponent<DropManager>();
        scope->level.Provide<AssetLibrary>(*activeLibrary);
        scope->level.Provide<DropManager>(*activeDrops);
        scope->level.Own(std::make_unique<TerrainManager>());
    }
    void TearDown() override
    {
        scope.reset();
        activeLibrary = nullptr;
        activeDrops = nullptr;
        EnemyLevel::TearDown();
    }

    // The shipped troll hut; its trolls come out around it, whatever the
    // scenery grid holds.
    House* PlaceHouse(const Vec3& position)
    {
        GameObject* object = Spawn(Shipped("Units/Enemys/Trolls/TrollHut"), position);
        House* house = object->GetComponent<House>();
        house->Spawner()->spawnPosition = MobSpawner::SpawnPosition::AroundSourceIgnoreTiles;
        house->Spawner()->paths.clear();
        house->Spawner()->mobPrefabs = {&Shipped("Units/Enemys/Trolls/Troll")};
        return house;
    }
    static ActionState action(const House& house)
    {
        return house.GetComponent<InteractiveObject>()->CurrentAction();
    }
    static Attackable& life(const House& house) { return *house.GetComponent<Attackable>(); }
    // The hero stands that far from the house, along z.
    void HeroAt(const House& house, float distance)
    {
        MoveHero(house.GetTransform()->Position() + Vec3(0.0f, 0.0f, distance));
    }
    int Pickups() const
    {
        int found = 0;
        for (Collectable* pickup : world->FindObjectsOfType<Collectable>())
            found += pickup->GetGameObject()->ActiveInHierarchy();
        return found;
    }
};

// Below 10 units the house wakes and its spawner runs; above them it sleeps
// with its parts, collider and spawner off; at exactly 10 it keeps its state.
TEST_F(Houses, WakesAndSleepsWithTheHerosDistance)
{
    House* house = PlaceHouse(Vec3(6.0f, 0.0f, 30.0f));
    MobSpawner& spawner = *house->Spawner();
    Collider& collider = *house->GetComponent<Collider>();
    Tick();
    ASSERT_EQ(action(*house), ActionState::Sleep);
    EXPECT_FALSE(collider.Enabled());
    EXPECT_FALSE(spawner.IsActive());
    EXPECT_FALSE(life(*house).Enabled());

    struct Case
    {
        float distance;
        ActionState expected;
    } steps[] = {{10.0f, ActionState::Sleep},
                 {9.9f, ActionState::Idle},
                 {10.0f, ActionState::Idle},
                 {10.1f, ActionState::Sleep},
                 {3.0f, ActionState::Idle}};
    for (const Case& step : steps)
    {
        HeroAt(*house, step.distance);
        Tick();
        EXPECT_EQ(action(*house), step.expected) << step.distance;
        const bool awake = step.expected == ActionState::Idle;
        EXPECT_EQ(collider.Enabled(), awake) << step.distance;
        EXPECT_EQ(spawner.IsActive(), awake) << step.distance;
        EXPECT_EQ(life(*house).Enabled(), awake) << step.distance;
        EXPECT_TRUE(house->Enabled());
    }
}

// Each hit reaction of the awake house plays its hit and returns to idle.
TEST_F(Houses, ReactsToHitsWhileAwake)
{
    House* house = PlaceHouse(Vec3(6.0f, 0.0f, 10.0f));
    Tick();
    ASSERT_EQ(action(*house), ActionState::Idle);
    for (int round = 0; round < 2; ++round)
    {
        life(*house).applyDamage(10.0f);
        life(*house).playHitAni(false);
        std::vector<ActionState> seen;
        for (int i = 0; i < 30; ++i)
        {
            Tick();
            if (seen.empty() || seen.back() != action(*house))
                seen.push_back(action(*house));
        }
        EXPECT_EQ(seen, (std::vector<ActionState>{ActionState::Hit, ActionState::Idle})) << round;
    }
}

// Its life gone, the house dies from sleep, idle or hit alike: the body frees
// its tiles, the spawner stops for good, the loot drops and the ruin keeps a
// thin collider. Its trolls live on.
TEST_F(Houses, DiesFromAnyStateDroppingItsLoot)
{
    struct Case
    {
        const char* name;
        float heroDistance;
        bool hitFirst;
    } cases[] = {{"asleep", 15.0f, false}, {"awake", 5.0f, false}, {"in its hit", 5.0f, true}};
    for (const Case& c : cases)
    {
        House* house = PlaceHouse(Vec3(6.0f, 0.0f, 10.0f));
        HeroAt(*house, c.heroDistance);
        for (int i = 0; i < 60; ++i)
            Tick(); // 2 s: an awake house has let trolls out
        const size_t trolls = house->Spawner()->MobCount();
        EXPECT_EQ(trolls > 0, c.heroDistance < 10.0f) << c.name;
        if (c.hitFirst)
        {
            life(*house).playHitAni(false);
            Tick();
            ASSERT_EQ(action(*house), ActionState::Hit) << c.name;
        }
        const int pickupsBefore = Pickups();
        life(*house).applyDamage(life(*house).MaxLife());
        Tick();
        EXPECT_EQ(action(*house), ActionState::Dead) << c.name;
        EXPECT_TRUE(life(*house).IsDead()) << c.name;
        EXPECT_TRUE(house->standingObject->IsDead()) << c.name;
        EXPECT_EQ(BlockedBy(house->standingObject), 0) << c.name;
        EXPECT_EQ(Pickups(), pickupsBefore + 1) << c.name << ": the health globe";
        const auto* capsule = house->GetComponent<CapsuleCollider>();
        ASSERT_NE(capsule, nullptr) << c.name;
        EXPECT_TRUE(capsule->Enabled()) << c.name;
        EXPECT_FLOAT_EQ(capsule->Radius(), 0.3f) << c.name;

        HeroAt(*house, 3.0f);
        for (int i = 0; i < 150; ++i)
            Tick();
        EXPECT_EQ(action(*house), ActionState::Dead) << c.name;
        EXPECT_FALSE(house->Spawner()->IsActive()) << c.name;
        EXPECT_EQ(house->Spawner()->MobCount(), trolls) << c.name;
        world->Destroy(house->GetGameObject());
        for (GameObject* mob : std::vector<GameObject*>(house->Spawner()->SpawnedMobs()))
            world->Destroy(mob);
        Tick();
    }
}

// A troll comes out of the door: it stands at the house and is sent to the
// spot the spawner picked, at the ground's height there.
TEST_F(Houses, ReleasedMobsWalkFromTheDoorToTheirSpot)
{
    House* house = PlaceHouse(Vec3(6.0f, 0.0f, 10.0f));
    std::vector<Vec3> spots;
    house->Spawner()->OnMobSpawned.Add([&](GameObject* mob)
                                       { spots.push_back(mob->GetTransform().Position()); });
    std::vector<GameObject*> seen;
    house->Spawner()->OnMobSpawned.Add([&](GameObject* mob) { seen.push_back(mob); });
    HeroAt(*house, 5.0f);
    for (int i = 0; i < 40 && seen.empty(); ++i)
        Tick();
    ASSERT_EQ(seen.size(), 1u);
    // The house's handler ran first: the mob stands at the door.
    const Vec3 at = seen[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 6.0f, 1e-4f);
    EXPECT_NEAR(at.z, 10.0f, 1e-4f);
    ASSERT_EQ(spots.size(), 1u);
    FollowBehaviour* follow = seen[0]->GetComponent<FollowBehaviour>();
    ASSERT_NE(follow, nullptr);
    EXPECT_NEAR(follow->ForceTargetPosition().x, spots[0].x, 1e-4f);
    EXPECT_NEAR(follow->ForceTargetPosition().z, spots[0].z, 1e-4f);
    EXPECT_FLOAT_EQ(follow->ForceTargetPosition().y, TerrainManager::Of(scope->level).HeightAt(spots[0]));
    const float spotDistance = glm::length(Vec2(spots[0].x - 6.0f, spots[0].z - 10.0f));
    EXPECT_GE(spotDistance, 3.0f);
    EXPECT_LE(spotDistance, 7.0f);
}

// A mob that leaves the spawner while it is still active waits 2.5 s, sinks
// at 0.3 units a second and goes once it is 7 units down.
TEST_F(Houses, AMobThatLeavesTheSpawnerSinksAndGoes)
{
    House* house = PlaceHouse(Vec3(6.0f, 0.0f, 10.0f));
    HeroAt(*house, 5.0f);
    for (int i = 0; i < 40 && house->Spawner()->MobCount() == 0; ++i)
        Tick();
    ASSERT_EQ(house->Spawner()->MobCount(), 1u);
    GameObject* mob = house->Spawner()->SpawnedMobs().front();
    Ref<GameObject> alive(mob);
    HeroAt(*house, 30.0f); // the house sleeps and lets out no other
    Tick();
    mob->GetComponent<Spawnable>()->Remove();
    SinkAndDestroy* sink = mob->GetComponent<SinkAndDestroy>();
    ASSERT_NE(sink, nullptr);
    for (int i = 0; i < 9; ++i)
        Tick(0.25f);
    EXPECT_FALSE(sink->IsSinking()) << "2.25 s";
    Tick(0.25f);
    Tick(0.25f);
    EXPECT_TRUE(sink->IsSinking()) << "2.75 s";
    for (int i = 0; i < 92 && alive; ++i) // 23 s more: 6.9 units
        Tick(0.25f);
    EXPECT_TRUE(alive);
    for (int i = 0; i < 4 && alive; ++i)
        Tick(0.25f);
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace qg::test
