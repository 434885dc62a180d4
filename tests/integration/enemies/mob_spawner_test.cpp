/*
 * Runs mob spawners in a small level and counts what comes out of them over time. The fixture lays
 * the scenery grid that decides which tiles a spawner may use; each test then builds a spawner,
 * sets its fields before the first tick and steps the world at 30 ticks a second. Results come
 * from the spawner's own counters and, in two tests, from a listener on its spawn event, which is
 * added before spawning starts so that the first mob is not missed.
 */
#include "integration/enemies/enemy_fixture.h"

#include "enemies/spawners/mob_spawner.h"
#include "tests/world/scenery_grid.h"
#include "units/parts/spawnable.h"
#include "world/scenery/doodad_manager.h"

#include <set>

namespace qg::test
{
namespace
{

// A 40 by 40 scenery grid over world -4..36, every tile reachable but the
// ones listed.
class Spawners : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        scenery(std::set<std::pair<int, int>>{});
    }
    // The pairs are grid indices, not world coordinates: the grid starts at world -4, so cell (9,
    // 9) covers world 5 to 6 on both axes. A test may call this again to replace the grid laid by
    // SetUp.
    void scenery(const std::set<std::pair<int, int>>& unreachable)
    {
        FillSceneryGrid(*scope->level.Get<DoodadManager>(),
                        [&](int x, int y) {
                            return !unreachable.count({x, y});
                        });
    }
    MobSpawner& spawner(const Vec3& at)
    {
        GameObject* home = world->CreateObject("Nest");
        home->GetTransform().SetPosition(at);
        auto* s = home->AddComponent<MobSpawner>();
        s->mobPrefabs = {&Shipped("Units/Enemys/Trolls/Troll")};
        s->rangeRadius = 4.0f;
        s->minRadius = 2.0f;
        s->numOfMobsToSpawn = 3;
        s->spawnInterval = 1.0f;
        return *s;
    }
};

TEST_F(Spawners, CandidatesLeaveOutACrossThroughTheCentreAndUnreachableTiles)
{
    // The centre (10, 10) is grid cell (14, 14).
    scenery({{9, 9}});
    MobSpawner& s = spawner(Vec3(10.0f, 0.0f, 10.0f));
    s.minRadius = 2.0f;
    s.rangeRadius = 5.0f;
    std::vector<Vec2> tiles = s.searchValidPositions();
    // The range is half open: -5 is in, +5 is not. That gives 4 + 3 = 7 offsets per axis and 49
    // pairs, less the unreachable tile at (-5, -5), so 48.
    EXPECT_EQ(tiles.size(), 7u * 7u - 1u) << "offsets -5..-2 and 2..4 on each axis";
    for (const Vec2& c : tiles)
    {
        // Candidates are the middles of tiles, so offsets are measured from 10.5, the middle of
        // the tile that holds the centre.
        float dx = c.x - 10.5f, dz = c.y - 10.5f;
        EXPECT_GE(std::abs(dx), 2.0f) << dx << " " << dz;
        EXPECT_GE(std::abs(dz), 2.0f) << dx << " " << dz;
        EXPECT_FALSE(dx == -5.0f && dz == -5.0f) << "unreachable";
    }
    // Four tiles out on x, yet left out because its z offset of 0 is below minRadius. Both axes
    // must clear the minimum, which is why the gap is a cross and not a square.
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), Vec2(14.5f, 10.5f)), 0) << "offset (4, 0)";

    s.rangeRadius = 0.0f;
    LogCapture log;
    EXPECT_TRUE(s.searchValidPositions().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "MobSpawner needs a defined range to operate correctly!"));
}

TEST_F(Spawners, ASpawnerSpawnsEachFullIntervalOnReachableTilesAndFinishesAtItsTotal)
{
    MobSpawner& s = spawner(Vec3(10.0f, 0.0f, 10.0f));
    std::vector<GameObject*> spawned;
    s.OnMobSpawned.Add([&](GameObject* mob) { spawned.push_back(mob); });
    s.StartSpawning();
    // 29 ticks are 0.97 s, just short of the interval. The two ticks that follow make 31, so the
    // first mob is there whichever way rounding puts tick 30.
    for (int i = 0; i < 29; ++i)
        Tick();
    EXPECT_TRUE(spawned.empty()) << "not before a whole interval";
    Tick();
    Tick();
    ASSERT_EQ(spawned.size(), 1u);
    Vec3 at = spawned[0]->GetTransform().Position();
    EXPECT_GE(std::max(std::abs(at.x - 10.5f), std::abs(at.z - 10.5f)), 2.0f);
    EXPECT_TRUE(spawned[0]->GetComponent<Spawnable>()->WasSpawnedByMobSpawner());
    EXPECT_EQ(spawned[0]->GetComponent<Enemy>()->ExperiencePoints(), 0);
    // 101 ticks in all, or 3.4 s, cover the spawns due at 1, 2 and 3 s. The 60 ticks after that
    // would bring two more if the total did not stop it.
    for (int i = 0; i < 70; ++i)
        Tick();
    EXPECT_EQ(spawned.size(), 3u);
    EXPECT_TRUE(s.SpawningFinished());
    for (int i = 0; i < 60; ++i)
        Tick();
    EXPECT_EQ(spawned.size(), 3u);
}

TEST_F(Spawners, AnAutostartingSpawnerPausesWhileTheHeroIsAwayAndKeepsItsCounters)
{
    MobSpawner& s = spawner(Vec3(10.0f, 0.0f, 10.0f));
    s.autostartOnPlayerdistance = true;
    s.firstSpawnStartsAt = 1.0f; // the first mob on the first frame
    MoveHero(Vec3(30.0f, 0.0f, 30.0f));
    Tick();
    EXPECT_FALSE(s.IsActive());
    MoveHero(Vec3(6.0f, 0.0f, 6.0f)); // 5.7 away
    Tick();
    EXPECT_EQ(s.SpawnedUnitsTotal(), 1);
    MoveHero(Vec3(30.0f, 0.0f, 30.0f));
    // Three seconds away would be enough for the two mobs still owed, so an unchanged total shows
    // that the timer stands still.
    for (int i = 0; i < 90; ++i)
        Tick();
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(s.SpawnedUnitsTotal(), 1);
    MoveHero(Vec3(6.0f, 0.0f, 6.0f));
    for (int i = 0; i < 32; ++i)
        Tick();
    EXPECT_EQ(s.SpawnedUnitsTotal(), 2) << "resumed, not restarted";
}

TEST_F(Spawners, AnEndlessSpawnerKeepsUpToItsCountAlive)
{
    MobSpawner& s = spawner(Vec3(10.0f, 0.0f, 10.0f));
    s.endlessSpawning = true;
    s.StartSpawning();
    for (int i = 0; i < 150; ++i)
        Tick();
    EXPECT_EQ(s.Count(), 3u);
    EXPECT_EQ(s.SpawnedUnitsTotal(), 3);
    // Removing the mob takes it off the spawner's list at once, before any tick. The next 32
    // ticks, just over one interval, fill the gap.
    s.SpawnedMobs().front()->GetComponent<Spawnable>()->Remove();
    EXPECT_EQ(s.Count(), 2u);
    for (int i = 0; i < 32; ++i)
        Tick();
    EXPECT_EQ(s.Count(), 3u);
    EXPECT_FALSE(s.SpawningFinished());
}

TEST_F(Spawners, AnAreaSpawnerTopsItsMobsUpAtItsPoints)
{
    GameObject* home = world->CreateObject("Camp");
    auto* s = home->AddComponent<MobSpawnerArea>();
    s->mobPrefabs = {&Shipped("Units/Enemys/Trolls/Troll")};
    s->numOfMobsToSpawn = 2;
    s->spawnInterval = 0.5f;
    GameObject* point = world->CreateObject("Point");
    point->GetTransform().SetPosition(Vec3(3.0f, 0.0f, 9.0f));
    s->spawnPositions = {Ref<GameObject>(point)};
    std::vector<Vec3> places;
    // The position is noted inside the callback, before the mob has had a chance to walk off its
    // point.
    s->OnMobSpawned.Add([&](GameObject* mob) { places.push_back(mob->GetTransform().Position()); });
    s->SpawnAll(0.2f);
    for (int i = 0; i < 8; ++i)
        Tick();
    ASSERT_EQ(s->Count(), 1u);
    EXPECT_EQ(s->SpawnedUnitsTotal(), 0) << "the points do not count toward the total";
    s->StartSpawning();
    // Two seconds hold four intervals of 0.5 s, but one mob is already alive from SpawnAll, so
    // only one more is made to reach the two allowed.
    for (int i = 0; i < 60; ++i)
        Tick();
    EXPECT_EQ(s->Count(), 2u);
    EXPECT_FALSE(s->SpawningFinished());
    ASSERT_EQ(places.size(), 2u);
    for (const Vec3& at : places)
        EXPECT_NEAR(glm::length(at - Vec3(3.0f, 0.0f, 9.0f)), 0.0f, 1e-4f);
}

} // namespace
} // namespace qg::test
