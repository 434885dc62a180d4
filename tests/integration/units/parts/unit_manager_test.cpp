/*
 * Checks the unit registry in two halves: how monster templates turn into live enemies around the
 * hero and vanish again, and how attackables and units are found by distance and direction. The
 * Registry tests mostly place templates, set their flags and let the game clock run past the next
 * check, because templates are spawned at those checks and not at once. The Queries tests spawn
 * bodies directly around an origin and need neither hero nor templates. Many expected lists are
 * compared in order, so the order in which units register matters as much as which ones are found.
 */
#include "enemies/follow_behaviour.h"
#include "enemies/mini_boss_config.h"
#include "engine/physics/capsule_collider.h"
#include "game/game_services.h"
#include "units/parts/item_container.h"
#include "units/unit_fixture.h"
#include "world/loot/inventory.h"
#include "world/monsters/monster_template.h"

#include <algorithm>

namespace qg::test
{
namespace
{

class Registry : public UnitTest
{
protected:
    void SetUp() override
    {
        // The base goes first, since the scope, world and registry used below come from it.
        UnitTest::SetUp();
        ProvideGameServices(scope->game);
        heroObject = world->CreateObject("Hero");
        heroObject->AddComponent<Player>();
        units->SetHero(heroObject);
        world->CreateObject("Enemies");
        grunt = &Template("Grunt", {.attackable = true, .enemy = true});
    }
    // Hands the whole list to the registry again with the new template at its end. The template is
    // shared with the caller, so flags set on it after this call still count, provided they are
    // set before the next check.
    std::shared_ptr<MonsterTemplate> Place(const Vec3& position)
    {
        auto t = std::make_shared<MonsterTemplate>();
        t->model = grunt;
        t->position = position;
        placed.push_back(t);
        units->SetTemplates(placed);
        return t;
    }
    // Yields null both when nothing has spawned and when the spawned object is not an Enemy.
    static Enemy* Spawned(const MonsterTemplate& t) { return dynamic_cast<Enemy*>(t.spawnedEnemy.Get()); }
    void MoveHero(const Vec3& p) { heroObject->GetTransform().SetPosition(p); }
    // Frames until the registry's next check has run.
    void NextCheck()
    {
        // Waiting out one full interval from now covers a check wherever the last one fell.
        float due = CustomTime::RealtimeSinceStartup() + UnitManager::SPAWN_CHECK_INTERVAL;
        while (CustomTime::RealtimeSinceStartup() <= due)
            Frame(0.1f);
        Frame(0.1f); // lets destruction and starts settle
    }

    GameObject* heroObject = nullptr;
    GameObject* grunt = nullptr;
    UnitManager::TemplateList placed;
};

TEST_F(Registry, ChecksEveryHalfSecondOfTheGameClock)
{
    auto near = Place(Vec3(5, 0, 0));
    Frame(0.1f);
    // The template is well within range from the start, so it is the clock alone that keeps it
    // from spawning until half a second has passed.
    while (CustomTime::RealtimeSinceStartup() <= 0.5f)
    {
        EXPECT_FALSE(near->spawned) << "at " << CustomTime::RealtimeSinceStartup();
        Frame(0.1f);
    }
    EXPECT_TRUE(near->spawned);
    GameObject* live = near->spawnedObject.Get();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetTransform().Parent(), units->EnemyLayer());
    EXPECT_FLOAT_EQ(live->GetComponent<StandingObject>()->Heading(), 45.0f);
    EXPECT_EQ(Spawned(*near), live->GetComponent<Enemy>());
    Frame(); // the body registers on its first frame
    EXPECT_EQ(units->Enemies(), std::vector<EnemyRoot*>{Spawned(*near)});
}

TEST_F(Registry, AUnitStartedTwiceIsListedOnceAndLeavesNoStaleEntry)
{
    GameObject* live = Spawn(*grunt, Vec3(5, 0, 0));
    Frame();
    auto* body = live->GetComponent<StandingObject>();
    // The first frame has already started the body, so this is a second start. A double entry
    // would leave one behind on destruction, and the blocking pass would then read a unit that is
    // gone.
    body->StartUnit();
    auto count = [&](const auto& list, const void* item)
    { return std::count(list.begin(), list.end(), item); };
    EXPECT_EQ(count(units->Units(), body), 1);
    EXPECT_EQ(count(units->Enemies(), live->GetComponent<Enemy>()), 1);
    Destroy(live);
    Frame();
    EXPECT_EQ(count(units->Units(), body), 0);
    EXPECT_TRUE(units->Enemies().empty());
    // The blocking pass reads every listed unit; none is gone.
    units->BlockAllUnitPositionsInRange(Vec2(5.0f, 0.0f));
}

TEST_F(Registry, SpawnsWithinThirtyAndRemovesBeyondFifty)
{
    struct Case
    {
        const char* name;
        Vec3 position;
        bool persistent, miniBoss, gatekeeper;
        bool spawnedNear; // hero at the origin
        bool removedFar;  // hero then at (-20.5, 0, 0.5), just beyond 50 of the first
    };
    // The spawn limit excludes 30 itself: 29.5 spawns and exactly 30 does not. Gatekeepers and
    // mini bosses spawn at 200, and neither they nor persistent monsters are removed for being far
    // away.
    const Case cases[] = {
        {"inside", Vec3(29.5f, 0, 0), false, false, false, true, true},
        {"exactly thirty", Vec3(0, 0, 30), false, false, false, false, false},
        {"far gatekeeper", Vec3(0, 0, -200), false, false, true, true, false},
        {"far mini boss", Vec3(-200, 0, 0), false, true, false, true, false},
        {"persistent", Vec3(29.5f, 0, 5), true, false, false, true, false},
    };
    std::vector<std::shared_ptr<MonsterTemplate>> made;
    for (const Case& c : cases)
    {
        auto t = Place(c.position);
        t->persistent = c.persistent;
        t->isMiniBoss = c.miniBoss;
        t->isGatekeeper = c.gatekeeper;
        made.push_back(t);
    }
    LogCapture log;
    NextCheck();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->spawned, cases[i].spawnedNear) << cases[i].name;

    // 50 from the hero is kept, beyond it removed.
    MoveHero(Vec3(-20.5f, 0, 0));
    NextCheck();
    EXPECT_TRUE(made[0]->spawned) << "exactly fifty away";
    // Half a unit sideways makes the distance the root of 50 x 50 + 0.5 x 0.5, about 50.0025, just
    // over the limit. The persistent one is then about 50.2 away and stays because of its flag.
    MoveHero(Vec3(-20.5f, 0, 0.5f));
    NextCheck();
    // The template at exactly thirty never spawned, so it cannot show a removal and is passed
    // over.
    for (size_t i = 0; i < made.size(); ++i)
        if (cases[i].spawnedNear)
        {
            EXPECT_EQ(!made[i]->spawned, cases[i].removedFar) << cases[i].name;
        }
    EXPECT_EQ(made[0]->spawnedObject.Get(), nullptr);
    EXPECT_EQ(units->Templates().size(), made.size()) << "removed templates stay in the list";
    EXPECT_EQ(units->EnemyStartCount(), int(made.size()));
}

TEST_F(Registry, LootGoesWithTheFirstSpawnOnly)
{
    auto t = Place(Vec3(3, 0, 3));
    t->GetInventory().Add(std::make_shared<InventoryItem>("Gold"));
    NextCheck();
    ItemContainer* first = t->spawnedObject.Get()->GetComponent<ItemContainer>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInventory().Items().size(), 1u);
    // The loot is moved and not copied: once the enemy carries it, the template has no inventory
    // left to give again.
    EXPECT_EQ(t->inventory, nullptr);

    // Walking off beyond fifty removes the enemy, and coming back spawns it anew from the same
    // template, this time with nothing to carry.
    MoveHero(Vec3(100, 0, 0));
    NextCheck();
    ASSERT_FALSE(t->spawned);
    MoveHero(Vec3(0, 0, 0));
    NextCheck();
    ASSERT_TRUE(t->spawned);
    ItemContainer* again = t->spawnedObject.Get()->GetComponent<ItemContainer>();
    ASSERT_NE(again, nullptr) << "every spawned enemy carries a container";
    EXPECT_FALSE(again->GetInventory().HasItems());
}

TEST_F(Registry, MiniBossesStayWhereTheyArePlacedAndOthersAreMirrored)
{
    GameObject* marker = world->CreateObject("BossMarker");
    marker->GetTransform().SetPosition(Vec3(7, 0, 8));
    // At 80 units a plain monster would not spawn; this one does because it is a mini boss.
    auto boss = Place(Vec3(-80, 0, 0));
    boss->isMiniBoss = true;
    auto mirrored = Place(Vec3(2, 0, 0));
    mirrored->mirrored = true;
    LogCapture log;
    NextCheck();
    Enemy* made = Spawned(*boss);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isBoss);
    EXPECT_TRUE(made->IsMiniBoss());
    EXPECT_EQ(units->Boss(), made);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Boss Grunt has no MiniBossConfig applied! - adding default."));
    EXPECT_NE(made->GetComponent<MiniBossConfig>(), nullptr);
    EXPECT_EQ(made->GetGameObject()->Name(), "Boss");
    Vec3 at = made->GetTransform()->Position();
    EXPECT_FLOAT_EQ(at.x, -80.0f) << "never moved to an act boss's marker";
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_FLOAT_EQ(made->GetComponent<InteractiveObject>()->Model()->LocalScale().x, 1.0f);

    // Mirroring shows as a negative x scale on the model, while the boss above keeps 1.
    Transform* model = mirrored->spawnedObject.Get()->GetComponent<InteractiveObject>()->Model();
    EXPECT_FLOAT_EQ(model->LocalScale().x, -1.0f);
}

// An act boss (a boss in its template) is moved to the marker, spawned at
// the first check wherever the hero is; without a marker it stays and warns.
TEST_F(Registry, AnActBossGoesToTheMarkerOrWarnsWithoutOne)
{
    GameObject& shaman = Template("Shaman", {.attackable = true, .enemy = true});
    // The flag sits on the enemy inside the model, unlike a mini boss, which is marked on its
    // monster template.
    shaman.GetComponent<Enemy>()->isBoss = true;
    for (bool withMarker : {true, false})
    {
        SCOPED_TRACE(withMarker ? "with a marker" : "without");
        GameObject* marker = nullptr;
        if (withMarker)
        {
            marker = world->CreateObject("BossMarker");
            marker->GetTransform().SetPosition(Vec3(7, 0, 8));
        }
        auto boss = Place(Vec3(-80, 0, 0));
        boss->model = &shaman;
        LogCapture log;
        NextCheck();
        ASSERT_TRUE(boss->spawned);
        Vec3 at = boss->spawnedObject.Get()->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, withMarker ? 7.0f : -80.0f);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Cant find BossMarker for"), !withMarker);
        // Both rounds share one world, so the marker has to be gone at once or the second round
        // would find it. The boss and the list are cleared for the same reason.
        if (marker)
            world->DestroyImmediate(marker);
        units->RemoveEnemy(*boss);
        placed.clear();
        units->SetTemplates(placed);
    }
}

TEST_F(Registry, DeadEnemiesLeaveTheListsAndTheDifficultyReachesOnlyRegisteredOnes)
{
    auto a = Place(Vec3(2, 0, 0));
    auto b = Place(Vec3(4, 0, 0));
    NextCheck();
    Enemy* first = Spawned(*a);
    Enemy* second = Spawned(*b);
    first->GetComponent<StandingObject>()->die();
    // Setting the difficulty twice must still give 2 and not 4, so the scale is replaced and not
    // multiplied. The dead enemy has left the list and keeps its 1.
    units->SetDifficulty(2.0f);
    units->SetDifficulty(2.0f);
    EXPECT_FLOAT_EQ(second->DifficultyScale(), 2.0f);
    EXPECT_FLOAT_EQ(first->DifficultyScale(), 1.0f);
    // The first call returns the template it takes out; the second finds nothing and returns null,
    // and the other enemy's template remains.
    EXPECT_EQ(units->removeFromSpawningObjects(first->GetGameObject()), a);
    EXPECT_EQ(units->removeFromSpawningObjects(first->GetGameObject()), nullptr);
    EXPECT_EQ(units->Templates().size(), 1u);
}

TEST_F(Registry, ATemplateWithoutEnemyIsRetriedWithoutLeavingCopies)
{
    auto t = Place(Vec3(2, 0, 0));
    // This model has no enemy part, so a copy of it cannot serve as a monster.
    t->model = &Template("Rock");
    LogCapture log;
    NextCheck();
    NextCheck();
    EXPECT_FALSE(t->spawned);
    // Two checks make two warnings, so the template is tried again each time, and the search by
    // name shows that the copies were removed.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Spawned Rock lacks the part asked for; removed"));
    EXPECT_EQ(world->Find("Rock"), nullptr);
}

TEST_F(Registry, ReblocksOnlyUnitsWithinTwentyFourCells)
{
    GameObject& post = Template("Post");
    auto* body = Spawn(post, Vec3(6.1f, 0, 6.1f))->GetComponent<StandingObject>();
    Frame();
    ASSERT_EQ(body->GridPos(), Vec2(15, 15));
    // The limit itself is excluded: a centre 24 cells away leaves the body unblocked, one 23 cells
    // away blocks its nine tiles.
    units->BlockAllUnitPositionsInRange(Vec2(15 - 24, 15));
    EXPECT_EQ(BlockedBy(body), 0);
    units->BlockAllUnitPositionsInRange(Vec2(15 - 23, 15));
    EXPECT_EQ(BlockedBy(body), 9);
}

// Attackables around an origin at (0, 0, 0).
class Queries : public UnitTest
{
protected:
    void SetUp() override
    {
        UnitTest::SetUp();
        target = &Template("Target", {.attackable = true, .enemy = true});
        // The origin is itself an attackable enemy, so the queries have to leave it out on
        // purpose.
        origin = Spawn(*target, Vec3(0));
    }
    Attackable* Add(const Vec3& p)
    {
        GameObject* o = Spawn(*target, p);
        // The body registers on its first frame, so the order of the calls to Add is the order in
        // the registry's lists.
        Frame();
        return o->GetComponent<Attackable>();
    }
    std::vector<Attackable*> Area(float range) { return units->getAllAttackablesInArea(origin, range); }

    GameObject* target = nullptr;
    GameObject* origin = nullptr;
};

TEST_F(Queries, AreaSkipsDeadEmptyAndTheOriginAndMeasuresToRoundEdges)
{
    Attackable* east = Add(Vec3(3, 0, 0));
    Attackable* north = Add(Vec3(0, 0, 4));
    // The radius brings the edge of this one from 4 down to 3.5, which is why a range of 3.5 finds
    // it and 3.4 does not.
    north->GetGameObject()->AddComponent<CapsuleCollider>()->SetRadius(0.5f);
    Attackable* dead = Add(Vec3(-2, 0, 0));
    dead->GetComponent<InteractiveObject>()->SetCurrentAction(ActionState::Dead);
    Attackable* empty = Add(Vec3(0, 0, -2));
    empty->curLife = 0.0f;

    EXPECT_EQ(Area(3.5f), (std::vector<Attackable*>{east, north}));
    EXPECT_EQ(Area(3.4f), (std::vector<Attackable*>{east}));
    // Both bodies lie exactly 2 away, and the dead one is still left out here.
    EXPECT_EQ(units->getAllAttackablesInArea(origin, 2.0f, Vec3(0)), std::vector<Attackable*>{empty})
        << "the centre overload does not test health";
    EXPECT_EQ(units->getAllEnemiesInArea(origin, 10.0f).size(), 2u);
    EXPECT_EQ(units->getNearestAttackableInSectionOfCircle(origin, 0.0f, 360.0f, 10.0f), east);

    struct Case
    {
        float rot, degrees;
        Attackable* direction;
        Attackable* section;
        Attackable* nearestInSection;
    };
    // Rotation 0 looks along +z and 90 along +x. At 45 both bodies are 45 degrees off, the half
    // width of the section, and its edge does not count. The plain direction query has no such
    // limit, so it names east even at 180, where east is 90 degrees off and north 180.
    const Case cases[] = {
        {0.0f, 90.0f, north, north, north},
        {90.0f, 90.0f, east, east, east},
        {45.0f, 90.0f, east, nullptr, nullptr}, // both exactly on the edge of the section
        {180.0f, 90.0f, east, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(units->GetAttackableInDirection(origin, c.rot, 10.0f), c.direction) << c.rot;
        EXPECT_EQ(units->GetAttackableInDirectionSection(origin, c.rot, 10.0f, c.degrees), c.section)
            << c.rot;
        EXPECT_EQ(units->getNearestAttackableInSectionOfCircle(origin, c.rot, c.degrees, 10.0f),
                  c.nearestInSection)
            << c.rot;
    }
}

TEST_F(Queries, NearestPrefersEarlierTiesAndYieldsLowPriority)
{
    Attackable* a = Add(Vec3(2, 0, 0));
    Attackable* b = Add(Vec3(0, 0, 2));
    // Both are 2 away, and the one registered first wins.
    EXPECT_EQ(units->getNearestAttackableInSectionOfCircle(origin, 0.0f, 360.0f, 10.0f), a);

    a->lowPriority = true;
    a->GetTransform()->SetPosition(Vec3(1, 0, 0));
    b->GetTransform()->SetPosition(Vec3(0, 0, 5));
    EXPECT_EQ(units->getNearestAttackableInSectionOfCircle(origin, 0.0f, 360.0f, 10.0f), b)
        << "a low-priority first choice yields";
    // The outcome depends on the order: low priority costs a candidate its place only when it was
    // chosen before a normal one came along. Here the normal one is first, at 5, and the
    // low-priority one at 1 replaces it.
    a->lowPriority = false;
    b->lowPriority = true;
    b->GetTransform()->SetPosition(Vec3(0, 0, 1));
    a->GetTransform()->SetPosition(Vec3(5, 0, 0));
    EXPECT_EQ(units->getNearestAttackableInSectionOfCircle(origin, 0.0f, 360.0f, 10.0f), b)
        << "a nearer low-priority candidate after a normal one wins by distance";
}

TEST_F(Queries, ClearingAnAttackableStopsItsFollowers)
{
    Attackable* prey = Add(Vec3(3, 0, 0));
    Attackable* other = Add(Vec3(0, 0, 3));
    auto follow = [&](Attackable* who, Attackable* whom)
    {
        auto* f = who->GetGameObject()->AddComponent<FollowBehaviour>();
        f->targetObject = whom->GetComponent<StandingObject>();
        return f;
    };
    FollowBehaviour* hunter = follow(origin->GetComponent<Attackable>(), prey);
    // The prey follows someone itself, which shows that clearing releases those who follow it and
    // leaves its own target alone.
    FollowBehaviour* bystander = follow(prey, other);
    units->clearAttackableFromAutoFollow(prey);
    EXPECT_EQ(hunter->targetObject.Get(), nullptr);
    EXPECT_EQ(bystander->targetObject.Get(), other->GetComponent<StandingObject>());
}

TEST_F(Queries, DyingOrDestroyedUnitsReleaseTheirFollowers)
{
    struct Case
    {
        const char* how;
        void (*end)(Attackable&);
    };
    const Case cases[] = {
        {"death", [](Attackable& a) { a.die(false); }},
        {"destruction", [](Attackable& a) { a.DestroyUnit(); }},
    };
    // One hunter serves both cases and is given a new target each time.
    auto* hunter = origin->AddComponent<FollowBehaviour>();
    for (const Case& c : cases)
    {
        Attackable* prey = Add(Vec3(3, 0, 0));
        hunter->targetObject = prey->GetComponent<StandingObject>();
        c.end(*prey);
        EXPECT_EQ(hunter->targetObject.Get(), nullptr) << c.how;
        const std::vector<Attackable*> listed = units->Attackables();
        // Compares addresses only, so the prey is not touched after its end.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), prey), 0) << c.how;
    }
}

TEST_F(Queries, UnitsInAreaIncludeTheOriginButNotTheDead)
{
    Attackable* near = Add(Vec3(1, 0, 0));
    Attackable* dead = Add(Vec3(0, 0, 1));
    dead->GetComponent<InteractiveObject>()->SetCurrentAction(ActionState::Dead);
    Add(Vec3(5, 0, 0));
    // The one at exactly 1 is inside the range, the living one at 5 is not.
    std::vector<StandingObject*> found = units->getAllUnitsInArea(origin, 1.0f);
    EXPECT_EQ(found, (std::vector<StandingObject*>{origin->GetComponent<StandingObject>(),
                                                   near->GetComponent<StandingObject>()}));
    // The contrast to the unit query: within 0.5 there is only the origin, which the attackable
    // query leaves out.
    EXPECT_TRUE(units->getAllAttackablesInArea(origin, 0.5f).empty());
}

} // namespace
} // namespace qg::test
