/*
 * Checks spike traps, falling rocks and thrown objects by stepping a small world frame by frame
 * and reading life lost, pushes and landing points. Spike tests put units into a trap's sensor by
 * hand, or move the hero onto shipped plates, then count frames at 30 to the second. The rocks are
 * told directly to hit the ground. Throw tests wall off directions around a start point and
 * measure where the object comes down.
 */
#include "integration/enemies/enemy_fixture.h"

#include "enemies/traps/casted_rocks.h"
#include "enemies/traps/sensor_for_attackables.h"
#include "enemies/traps/spike_trap.h"
#include "enemies/traps/throw_towards_player.h"
#include "engine/assets/asset_types.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/transform.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"

#include <cmath>

namespace qg::test
{
namespace
{

const char* wartroll = "Units/Enemys/Trolls/Wartroll";

// Traps on the flat level: the sensor is fed as its trigger volume would
// feed it.
class Traps : public EnemyLevel
{
protected:
    // A trap with its sensor child, woken with its settings made.
    template <class Trap> Trap* MakeTrap(bool onlyPlayer)
    {
        // The object is inactive while it is put together, so the trap wakes with its sensor child
        // in place and onlyPlayer already written.
        GameObject* object = world->CreateObject("Spikes");
        object->SetActive(false);
        GameObject* sensorObject = world->CreateObject("Sensor", &object->GetTransform());
        sensor = sensorObject->AddComponent<SensorForAttackables>();
        Trap* trap = object->AddComponent<Trap>();
        trap->onlyPlayer = onlyPlayer;
        object->SetActive(true);
        return trap;
    }
    Attackable* Tough(Enemy& enemy)
    {
        // 5000 life outlasts the 300 a spike strike takes, so a struck troll stays alive and its
        // loss can be read as an exact difference.
        Attackable* life = enemy.GetComponent<Attackable>();
        life->maxLife = life->curLife = 5000.0f;
        return life;
    }
    static float Lost(const Attackable& life, float before) { return before - life.CurLife(); }

    SensorForAttackables* sensor = nullptr;
};

TEST_F(Traps, SpikesForEnemiesOnlyIgnoreTheHeroAndSpareItBesideTheStruckEnemy)
{
    // With the flag true the hero neither sets off the trap nor is struck by it, while a troll
    // does and is.
    SpikeTrap* trap = MakeTrap<SpikeTrap>(true);
    Attackable* troll = Tough(*Place(wartroll, Vec3(3.0f, 0.0f, 3.0f)));
    Tick();
    float heroBefore = heroLife()->CurLife();
    sensor->Add(*heroLife());
    EXPECT_FALSE(trap->IsTriggered()) << "the hero walks over it";
    Frames(60);
    EXPECT_FLOAT_EQ(heroLife()->CurLife(), heroBefore);

    float trollBefore = troll->CurLife();
    sensor->Add(*troll);
    EXPECT_TRUE(trap->IsTriggered());
    // The hero is still in the sensor when the troll sets the trap off. Frames 27 and 33 after
    // that, 0.9 s and 1.1 s, lie on either side of the strike at 1 s.
    Frames(27);
    EXPECT_FLOAT_EQ(troll->CurLife(), trollBefore) << "1 s before the spikes come out";
    Frames(6);
    EXPECT_FLOAT_EQ(Lost(*troll, trollBefore), 300.0f);
    EXPECT_FLOAT_EQ(heroLife()->CurLife(), heroBefore) << "the hero beside it is no target";
}

TEST_F(Traps, OnlyWhoStandsOnTheSpikesWhenTheyComeOutIsStruck)
{
    SpikeTrap* trap = MakeTrap<SpikeTrap>(false);
    Attackable* early = Tough(*Place(wartroll, Vec3(3.0f, 0.0f, 3.0f)));
    Attackable* leaver = Tough(*Place(wartroll, Vec3(3.0f, 0.0f, 4.0f)));
    Attackable* late = Tough(*Place(wartroll, Vec3(4.0f, 0.0f, 3.0f)));
    Tick();
    float before = early->CurLife();
    sensor->Add(*early);
    // Counted from the first Add, the leaver and the hero enter at frame 10, the leaver goes at
    // 15, the strike comes at about 30 and the losses are read at 35.
    Frames(10);
    sensor->Add(*leaver);
    sensor->Add(*heroLife()); // steps in during the delay
    float heroBefore = heroLife()->CurLife();
    Frames(5);
    sensor->Remove(*leaver); // gone before the spikes come out
    Frames(20);
    EXPECT_FLOAT_EQ(Lost(*early, before), 300.0f);
    EXPECT_FLOAT_EQ(Lost(*leaver, before), 0.0f);
    EXPECT_FLOAT_EQ(Lost(*heroLife(), heroBefore), 300.0f) << "every attackable is a target";
    sensor->Add(*late); // while the spikes are out
    Frames(30);
    EXPECT_FLOAT_EQ(Lost(*late, before), 0.0f) << "no second strike in one cycle";
    EXPECT_TRUE(trap->IsTriggered());
    // By now 65 frames have passed since the trap was set off; 95 more make 160, past the 150 at
    // which 1 s of delay and 4 s out are over.
    Frames(30 * 3 + 5);
    EXPECT_FALSE(trap->IsTriggered()) << "the spikes went in 4 s after coming out";
}

TEST_F(Traps, AutomaticSpikesStrikeAtOneSevenAndThirteenSecondsForFourSecondsEach)
{
    Attackable* troll = Tough(*Place(wartroll, Vec3(3.0f, 0.0f, 3.0f)));
    MakeTrap<SpikeTrapAutomatic>(false);
    SpikeTrapAutomatic* trap = world->FindObjectOfType<SpikeTrapAutomatic>();
    Tick();
    sensor->Add(*troll);
    float before = troll->CurLife();
    // A strike is seen as a drop in life against the frame before, so each one is recorded once,
    // with its frame number.
    std::vector<int> strikes, outFrames;
    float last = before;
    for (int frame = 1; frame <= 30 * 14; ++frame)
    {
        Tick();
        if (troll->CurLife() < last)
            strikes.push_back(frame);
        last = troll->CurLife();
        if (trap->IsTriggered())
            outFrames.push_back(frame);
    }
    ASSERT_EQ(strikes.size(), 3u);
    for (size_t i = 0; i < strikes.size(); ++i)
        EXPECT_NEAR(strikes[i] / 30.0f, 1.0f + 6.0f * float(i), 0.1f) << "strike " << i;
    EXPECT_NEAR(outFrames.size() / 30.0f, 4.0f + 4.0f + 1.0f, 0.2f)
        << "out 4 s each (the third for its first second)";
}

TEST_F(Traps, FallingRocksStrikeAndPushEveryUnitAroundThemTheHeroAndEnemiesAlike)
{
    Attackable* near = Tough(*Place(wartroll, Vec3(5.0f, 0.0f, 6.0f)));
    Attackable* far = Tough(*Place(wartroll, Vec3(10.0f, 0.0f, 6.0f)));
    GameObject* object = world->CreateObject("Rocks");
    // The rocks lie about 0.7 from the near troll and 4.5 from the far one, against a splash of 2.
    // The damage is 40 times 1.5, so 60.
    object->GetTransform().SetPosition(Vec3(5.5f, 0.0f, 6.5f));
    auto* rocks = object->AddComponent<CastedRocks>();
    rocks->attackDamage = 40.0f;
    rocks->attackDamageMultiplier = 1.5f;
    rocks->splashRange = 2.0f;
    rocks->enemyKnockBack = 6.0f;
    Tick();
    float heroBefore = heroLife()->CurLife();
    float nearBefore = near->CurLife();
    float farBefore = far->CurLife();
    rocks->HitGround();
    EXPECT_FLOAT_EQ(Lost(*heroLife(), heroBefore), 60.0f);
    EXPECT_FLOAT_EQ(Lost(*near, nearBefore), 60.0f);
    EXPECT_FLOAT_EQ(Lost(*far, farBefore), 0.0f) << "beyond the splash";
    EXPECT_TRUE(hero->GetComponent<MovingObject>()->IsPushed());
    EXPECT_TRUE(near->GetComponent<MovingObject>()->IsPushed());
    EXPECT_FALSE(far->GetComponent<MovingObject>()->IsPushed());
}

// The spike plates the desert castle places, from their shipped templates,
// with the hero stepping onto the plate at (3, 0, 3).
class SpikePlates : public Traps
{
protected:
    void SetUp() override
    {
        Traps::SetUp();
        RegisterAssetTypes(store, registry);
        store.SetDataDir(std::filesystem::path(QG_SOURCE_DATA));
    }
};

TEST_F(SpikePlates, ThePlatesTheLevelsPlaceStrikeWhoStepsOnThem)
{
    struct Case
    {
        const char* name;
        Vec3 at; // of the template, so that one plate lies at (3, 0, 3)
        float strikesAfter;
    };
    // The sets are placed by an offset: at (9, 0, 9) the plate under test lies 6 back along both x
    // and z, and at (11, 0, 3) it lies 8 back along x.
    const Case cases[] = {
        {"SpikeTrap4", Vec3(3.0f, 0.0f, 3.0f), 1.0f},
        {"SpikeTrapSet1", Vec3(9.0f, 0.0f, 9.0f), 1.0f},
        {"SpikeTrapSet2", Vec3(11.0f, 0.0f, 3.0f), 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The hero waits clear of the plate while it is spawned and woken, so the count starts
        // when he steps on it.
        MoveHero(Vec3(6.0f, 0.0f, 11.0f));
        GameObject* plates = Spawn(Shipped(std::string("Doodads/Deco/Desert/Ruins/") + c.name), c.at);
        Tick();
        MoveHero(Vec3(3.0f, 0.0f, 3.0f));
        Transform* spikes = nullptr;
        for (SpikeTrap* trap : plates->GetComponentsInChildren<SpikeTrap>())
            if (glm::length(trap->GetTransform()->Position() - Vec3(3.0f, 0.0f, 3.0f)) < 0.1f)
                spikes = trap->GetGameObject()->GetTransform().Find("Spikes");
        ASSERT_NE(spikes, nullptr);
        EXPECT_LT(spikes->LocalPosition().y, -0.4f) << "hidden below the plate";
        float before = heroLife()->CurLife();
        int frames = 0;
        // The 90-frame limit ends the wait after 3 s if no strike comes, and the time check below
        // then fails.
        while (heroLife()->CurLife() == before && frames < 90)
        {
            Tick();
            ++frames;
        }
        EXPECT_NEAR(frames / 30.0f, c.strikesAfter, 0.1f);
        EXPECT_FLOAT_EQ(Lost(*heroLife(), before), 120.0f);
        Frames(6);
        EXPECT_GT(spikes->LocalPosition().y, -0.05f) << "the spikes are out";
        Destroy(plates);
        Tick();
    }
}

// A thrown object starting at (6, 0, 4) with the hero 6 along +z.
class Throws : public EnemyLevel
{
protected:
    void Wall(const Vec3& centre, const Vec3& size)
    {
        GameObject* wall = world->CreateObject("Wall");
        wall->GetTransform().SetPosition(centre);
        wall->AddComponent<BoxCollider>()->SetSize(size);
    }
    // The landing point, relative to the start raised by 0.5.
    Vec3 Landing()
    {
        Frame();
        GameObject* key = world->CreateObject("Key");
        key->GetTransform().SetPosition(start);
        auto* flight = key->AddComponent<ThrowTowardsPlayer>();
        flight->minDist = 4.0f;
        flight->throwTime = 0.4f;
        // The flight takes 0.4 s, or 12 frames, so 20 leave room for it to land and drop its
        // component; the key itself stays and gives the landing point.
        Frames(20);
        EXPECT_EQ(key->GetComponent<ThrowTowardsPlayer>(), nullptr) << "the part goes once landed";
        return key->GetTransform().Position() - (start + Vec3(0.0f, 0.5f, 0.0f));
    }
    // Zero is along +z, towards the hero, and the sign tells the side: (0, 0, -6) gives 180 and
    // (6, 0, 0) gives 90.
    static float Degrees(const Vec3& v) { return std::atan2(v.x, v.z) * Rad2Deg; }

    Vec3 start{6.0f, 0.0f, 4.0f};
    LogCapture messages;
};

TEST_F(Throws, AFreeLineTwentyDegreesOffLandsTheFullDistanceToOneSide)
{
    MoveHero(start + Vec3(0.0f, 0.0f, 6.0f));
    Vec3 landed = Landing();
    EXPECT_NEAR(glm::length(landed), 6.0f, 1e-3f);
    EXPECT_NEAR(std::abs(Degrees(landed)), 20.0f, 0.01f);
}

TEST_F(Throws, WithEveryTurnBlockedButTheLastItLandsStraightBehind)
{
    MoveHero(start + Vec3(0.0f, 0.0f, 6.0f));
    // The front wall spans z 2 to 2.5, and the side walls have their inner faces 2 from the start
    // and reach back to z -6.5. A throw of 6 that is 20 degrees off straight back would get 6 *
    // sin 20 = 2.05 sideways and touch a side wall, while one straight back passes between them.
    Wall(start + Vec3(0.0f, 1.0f, 2.25f), Vec3(8.0f, 2.0f, 0.5f));
    Wall(start + Vec3(-2.25f, 1.0f, -2.0f), Vec3(0.5f, 2.0f, 9.0f));
    Wall(start + Vec3(2.25f, 1.0f, -2.0f), Vec3(0.5f, 2.0f, 9.0f));
    Vec3 landed = Landing();
    EXPECT_NEAR(std::abs(Degrees(landed)), 180.0f, 0.01f);
    EXPECT_NEAR(glm::length(landed), 6.0f, 1e-3f);
    EXPECT_TRUE(messages.Contains("COLLIDED with: Wall"));
}

TEST_F(Throws, WithEveryWayBlockedItFliesToTheHero)
{
    MoveHero(start + Vec3(0.0f, 0.0f, 6.0f));
    Wall(start + Vec3(0.0f, 1.0f, 2.25f), Vec3(8.0f, 2.0f, 0.5f));
    Wall(start + Vec3(-2.25f, 1.0f, -2.0f), Vec3(0.5f, 2.0f, 9.0f));
    Wall(start + Vec3(2.25f, 1.0f, -2.0f), Vec3(0.5f, 2.0f, 9.0f));
    // This closes the back at z -2.25, well short of a landing 6 away, so the box has no open
    // side.
    Wall(start + Vec3(0.0f, 1.0f, -2.5f), Vec3(8.0f, 2.0f, 0.5f));
    Vec3 landed = Landing();
    EXPECT_NEAR(glm::length(landed - Vec3(0.0f, 0.0f, 6.0f)), 0.0f, 1e-3f);
    EXPECT_TRUE(messages.Contains("Cant Find any place to throw to! - throw directly to player!"));
}

TEST_F(Throws, AHeroCloserThanTheMinimumStillGetsItThrownTheMinimumAway)
{
    MoveHero(start + Vec3(0.0f, 0.0f, 1.0f));
    // The hero is 1 away and minDist is 4, so the larger of the two sets the distance; in the
    // other throws the hero's 6 does.
    EXPECT_NEAR(glm::length(Landing()), 4.0f, 1e-3f);
}

} // namespace
} // namespace qg::test
