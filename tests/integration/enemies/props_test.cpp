/*
 * Checks props and short-lived objects by stepping the level 30 frames a second and timing what
 * happens to them. The base fixture reads a unit's action state and measures how long an object
 * lasts; the fixtures built on it add a fountain pole linked to a thorn plant, and orbs that carry
 * a buff to a holder. Most expectations are times, so frame counts stop just before and just after
 * the moment in question, and tolerances allow for a few frames of rounding.
 */
#include "integration/enemies/enemy_fixture.h"

#include "core/helpers/asset_library.h"
#include "enemies/bosses/fountain_pole.h"
#include "enemies/props/thorns.h"
#include "enemies/summons/bursting.h"
#include "enemies/summons/hover_to_attackable.h"
#include "enemies/summons/sink_and_destroy.h"
#include "engine/assets/asset_types.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/transform.h"
#include "units/buffs/buffable_object.h"
#include "units/buffs/source_buff.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/loot/collectable.h"
#include "units/movement/game_object_grounder.h"

#include <cmath>
#include <memory>

namespace qg::test
{
namespace
{

class Props : public EnemyLevel
{
protected:
    static ActionState Action(const GameObject& unit)
    {
        return unit.GetComponent<InteractiveObject>()->CurrentAction();
    }
    // Frames until the object is gone, at most limit seconds; the seconds taken.
    float SecondsUntilGone(GameObject* object, float limit)
    {
        // The Ref turns false once the object is destroyed, which a raw pointer could not show. An
        // object that never goes makes the loop stop at the limit, so the returned time then fails
        // the caller's comparison.
        Ref<GameObject> held(object);
        int frames = 0;
        while (held && frames < int(limit * 30.0f))
        {
            Frame();
            ++frames;
        }
        return frames / 30.0f;
    }
};

TEST_F(Props, AThornPlantShakesWhenStruckAndWithersWhereItGrewWhenItsLifeIsGone)
{
    GameObject* plant = Spawn(Shipped("Units/Enemys/Thorns/ThornPlant"), Vec3(4.0f, 0.0f, 4.0f));
    Frame();
    ASSERT_EQ(Action(*plant), ActionState::Idle);
    Attackable* life = plant->GetComponent<Attackable>();
    // A hit without an attacker and with an empty report is enough to make the plant shake; no
    // life has to be lost.
    life->hit(nullptr, DamageReport{}, true);
    Frame();
    EXPECT_EQ(Action(*plant), ActionState::Hit);
    Frames(15);
    EXPECT_EQ(Action(*plant), ActionState::Idle) << "back once the hit clip is over";

    life->applyDamage(life->MaxLife());
    Frame();
    EXPECT_EQ(Action(*plant), ActionState::Dead);
    EXPECT_TRUE(life->IsDead());
    EXPECT_EQ(plant->GetComponent<CapsuleCollider>(), nullptr) << "the colliders go with its life";
    Ref<GameObject> held(plant);
    // Three seconds pass without the plant being removed. Being dead is its lasting state here,
    // not a step on the way to being destroyed.
    Frames(90);
    EXPECT_TRUE(held) << "the withered plant stays";
    EXPECT_EQ(Action(*plant), ActionState::Dead);
}

TEST_F(Props, ASinkingObjectWaitsItsDelayThenGoesSevenUnitsDownAtItsSpeed)
{
    GameObject* mob = world->CreateObject("Mob");
    mob->GetTransform().SetPosition(Vec3(3.0f, 1.0f, 3.0f));
    GameObject* shadow = world->CreateObject("Shadow", &mob->GetTransform());
    shadow->AddComponent<GameObjectGrounder>();
    auto* sink = mob->AddComponent<SinkAndDestroy>();
    // Arguments are the delay in seconds and the speed in units per second. The grounder on the
    // child is gone within a frame of this call, long before the sinking itself begins.
    sink->Sink(2.5f, 0.3f);
    Frame();
    EXPECT_EQ(shadow->GetComponent<GameObjectGrounder>(), nullptr) << "nothing pulls it back onto the ground";
    // With the frame above this makes 74, one short of the 75 frames in 2.5 s. Three more reach 77
    // and the sinking has begun.
    Frames(73);
    EXPECT_FALSE(sink->IsSinking());
    EXPECT_FLOAT_EQ(mob->GetTransform().Position().y, 1.0f);
    Frames(3);
    EXPECT_TRUE(sink->IsSinking()) << "after 2.5 s";
    float seconds = SecondsUntilGone(mob, 30.0f);
    // Seven units at 0.3 a second take 23.3 s. Starting at height 1 shows that the depth counts
    // from where the object stood: sinking to a fixed height of -7 would take 8 / 0.3 = 26.7 s.
    EXPECT_NEAR(seconds, 7.0f / 0.3f, 0.1f);
}

TEST_F(Props, ABurstGoesThreeAndAHalfSecondsAfterItAppearsFacingAWholeDegree)
{
    GameObject* burst = Spawn(Shipped("Units/Enemys/BurstingUnit/BurstingUnit"), Vec3(3.0f, 0.0f, 3.0f));
    ASSERT_NE(burst->GetComponent<Bursting>(), nullptr);
    Frame();
    float yaw = YawOf(burst->GetTransform().Forward());
    EXPECT_NEAR(yaw, std::round(yaw), 1e-3f);
    // The tolerance of 0.05 s is one and a half frames, which leaves room for the frame already
    // run to read the yaw.
    EXPECT_NEAR(SecondsUntilGone(burst, 10.0f), 3.5f, 0.05f);
}

// A fountain pole with its thorn plant, both from the shipped templates.
class Poles : public Props
{
protected:
    void SetUp() override
    {
        Props::SetUp();
        // The asset types and the data directory are set before InitLibrary, which works from the
        // store it has been given.
        RegisterAssetTypes(store, registry);
        store.SetDataDir(std::filesystem::path(QG_SOURCE_DATA));
        library = world->CreateObject("Library")->AddComponent<AssetLibrary>();
        library->SetResourceStore(&store);
        library->InitLibrary();
        pole = Spawn(Shipped("Gameitems/Misc/FountainPole"), Vec3(3.0f, 0.0f, 3.0f))
                   ->GetComponent<FountainPole>();
        plant = Spawn(Shipped("Units/Enemys/Thorns/ThornPlant"), Vec3(4.0f, 0.0f, 3.0f));
        // The plant holds the link to the pole, not the other way round. It is set before the
        // first frame, so both start already joined.
        plant->GetComponent<Thorns>()->fountainPole = pole;
        Frame();
    }
    // Takes the first collectable anywhere in the level, or null when there is none. This stands
    // for the pole's offer only as long as a test puts no other collectable in the world.
    Collectable* Offered() const
    {
        std::vector<Collectable*> offered = world->FindObjectsOfType<Collectable>();
        return offered.empty() ? nullptr : offered.front();
    }
    // The lamp's green channel as a share of its full colour: 0 is dark, 1 is fully lit.
    float Lamp() const { return pole->lampEffect->startColor.g / pole->StartColor().g; }

    AssetLibrary* library = nullptr;
    FountainPole* pole = nullptr;
    GameObject* plant = nullptr;
};

TEST_F(Poles, APoleOffersLifeOnceItsPlantIsCutDownAndAgainFortySecondsAfterEachPickUp)
{
    Frames(30);
    EXPECT_EQ(Offered(), nullptr) << "nothing while the plant lives";
    plant->GetComponent<Attackable>()->applyDamage(1000.0f);
    Frame();
    ASSERT_NE(Offered(), nullptr);
    EXPECT_TRUE(pole->lifeEffect->IsPlaying());

    // The second round leaves the offer lying for 12 s before taking it. The next offer still
    // comes 40 s after the pick-up, so the wait does not run from the moment of offering.
    for (float takenAfter : {0.0f, 12.0f})
    {
        SCOPED_TRACE(takenAfter);
        Frames(int(takenAfter * 30.0f));
        Collectable* pickUp = Offered();
        ASSERT_NE(pickUp, nullptr);
        // Stands in for the hero taking it: the event is raised while the object still exists, and
        // only then is the object destroyed.
        pickUp->OnPickUp.Raise(*pickUp);
        Destroy(pickUp->GetGameObject());
        Frame();
        EXPECT_TRUE(pole->IsWaiting());
        EXPECT_FALSE(pole->lifeEffect->IsPlaying());
        EXPECT_NEAR(Lamp(), 0.0f, 0.01f) << "the lamp starts dark";
        // 20 s of the 40 s wait light the lamp halfway, 20 / 40 = 0.5. The tolerance of 0.01
        // amounts to 0.4 s.
        Frames(30 * 20);
        EXPECT_NEAR(Lamp(), 0.5f, 0.01f);
        EXPECT_EQ(Offered(), nullptr);
        // Brings the count to 1199 frames since the pick-up, one short of 40 s. The two frames
        // further down pass 1200, when the next offer is due.
        Frames(30 * 20 - 2);
        EXPECT_NEAR(Lamp(), 1.0f, 0.01f) << "full as the next is offered";
        Frames(2);
        EXPECT_NE(Offered(), nullptr) << "40 s after the pick-up";
        EXPECT_FALSE(pole->IsWaiting());
    }
}

// An orb flying from (2, 0, 2) towards a buff holder; its one collide buff
// would hand the target a speed buff.
class Orbs : public Props
{
protected:
    HoverToAttackable* Orb(float maxLifeTime)
    {
        GameObject* object = world->CreateObject("Orb");
        object->GetTransform().SetPosition(Vec3(2.0f, 0.0f, 2.0f));
        auto* buffs = object->AddComponent<BuffableObject>();
        auto speed = std::make_shared<SourceBuff>();
        speed->triggerType = SourceBuff::BuffTriggerType::TriggerOnCollide;
        speed->type = BuffType::Speed;
        // The buff's own lifetime, separate from the orb's. At 5 s it is still running when a test
        // looks for it shortly after the orb has gone.
        speed->maxLifeTime = 5.0f;
        speed->value = 0.5f;
        buffs->AddSourceBuff(speed);
        auto* orb = object->AddComponent<HoverToAttackable>();
        orb->speed = 2.0f;
        // A squared distance: the orb counts as arrived within 0.5 units of its target.
        orb->targetSqrDistance = 0.25f;
        orb->maxLifeTime = maxLifeTime;
        return orb;
    }
    BuffableObject* Holder(const Vec3& at)
    {
        GameObject* object = world->CreateObject("Holder");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<BuffableObject>();
    }
};

TEST_F(Orbs, AnOrbHandsItsBuffsOnArrivalOrExpiresEmptyHanded)
{
    struct Case
    {
        const char* name;
        float distance;
        float maxLifeTime;
        bool handsOver;
        float goneAfter; // seconds from the start of the flight
    };
    // The first orb has 4.5 - 0.5 = 4 units to cover at speed 2, so it arrives after 2 s. The
    // second would need 7.5 / 2 = 3.75 s and runs out at 3 s. Both linger about 0.4 s before they
    // are gone.
    const Case cases[] = {
        {"arrives after 2 s of its 3", 4.5f, 3.0f, true, 2.0f + 0.4f},
        {"still short after 3 s", 8.0f, 3.0f, false, 3.0f + 0.4f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoverToAttackable* orb = Orb(c.maxLifeTime);
        BuffableObject* holder = Holder(Vec3(2.0f, 0.0f, 2.0f + c.distance));
        orb->HoverToTarget(*holder);
        float seconds = SecondsUntilGone(orb->GetGameObject(), 10.0f);
        EXPECT_NEAR(seconds, c.goneAfter, 0.1f);
        EXPECT_EQ(holder->HasBuffType(BuffType::Speed), c.handsOver);
        Destroy(holder->GetGameObject());
        Frame();
    }
}

TEST_F(Orbs, WithoutATargetAnOrbStaysStillAndADelayedTargetIsTakenAfterItsWait)
{
    HoverToAttackable* orb = Orb(10.0f);
    BuffableObject* holder = Holder(Vec3(2.0f, 0.0f, 6.0f));
    // A holder four units away does not draw the orb by itself; it moves only after HoverToTarget.
    // Its lifetime of 10 s is far longer than the 64 frames of this test.
    Frames(30);
    EXPECT_EQ(orb->GetTransform()->Position(), Vec3(2.0f, 0.0f, 2.0f));
    orb->HoverToTarget(*holder, 1.0f);
    // 29 frames are 0.97 s of the 1 s wait; the five after them end it at 1.13 s, when the orb has
    // set off along z.
    Frames(29);
    EXPECT_EQ(orb->GetTransform()->Position(), Vec3(2.0f, 0.0f, 2.0f)) << "during the wait";
    Frames(5);
    EXPECT_GT(orb->GetTransform()->Position().z, 2.0f);
}

} // namespace
} // namespace qg::test
