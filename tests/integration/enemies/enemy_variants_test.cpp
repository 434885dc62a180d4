/*
 * Checks enemies whose behaviour or figures differ from the plain troll's. Some are built by
 * swapping a component in the troll's template text, others are shipped templates or a troll
 * changed after spawning. The tests on changed state machines follow two views of an enemy: the
 * name of its current state and the action it publishes, which can disagree. Clip, cast and rest
 * times are measured by counting frames of 1/30 s or by game time.
 */
#include "integration/enemies/enemy_fixture.h"

#include "core/state/state.h"
#include "enemies/flight/panical_object.h"
#include "enemies/mini_boss_config.h"
#include "enemies/variants/mage_behaviour.h"
#include "enemies/variants/ogre_slave_behaviour.h"
#include "enemies/variants/rager_behaviour.h"
#include "enemies/variants/troll_shaman_behaviour.h"
#include "engine/render/components/particle_system.h"
#include "game/game_services.h"
#include "units/combat/damage_calculator.h"
#include "units/hero/dwarf_attacking_object.h"

namespace qg::test
{
namespace
{

class Variants : public EnemyLevel
{
};

TEST_F(Variants, ARagerRagesOnTheCooldownAfterItsThresholdAttackAndOnlyOnce)
{
    // The replaced text must match the template exactly, and only its first occurrence is swapped.
    // The new component takes the old one's place, so the enemy has a single machine.
    const GameObject& rager = Variant("Units/Enemys/Trolls/Troll", "<Component type=\"EnemyBehaviour\"/>",
                                      "<Component type=\"RagerBehaviour\" attacksUntilRageActive=\"2\"/>");
    Enemy* e = Place(rager, Vec3(6.0f, 0.0f, 8.0f));
    auto* machine = e->GetComponent<RagerBehaviour>();
    ASSERT_NE(machine, nullptr);
    AttackingObject* attacker = e->GetComponent<AttackingObject>();
    // Stays at -1 if no rage starts within 300 frames, which makes the assertion below fail.
    // Otherwise it holds the attack count of the frame in which the rage was first seen.
    int ragedAt = -1;
    for (int i = 0; i < 300 && ragedAt < 0; ++i)
    {
        Tick();
        if (machine->RageStarted())
            ragedAt = attacker->NumOfSuccessfulAttacks();
    }
    ASSERT_EQ(ragedAt, 2);
    EXPECT_EQ(action(*e), ActionState::AttackCooldown);
    EXPECT_FLOAT_EQ(attacker->attackDamageMultiplier, 1.3f);
    EXPECT_FLOAT_EQ(attacker->AttackSpeedMultiplier(), 1.5f);
    // Putting the multiplier back to 1 makes a second start visible, as that would raise it again.
    attacker->attackDamageMultiplier = 1.0f;
    for (int i = 0; i < 150; ++i)
        Tick();
    // Proves that the fight went on after the threshold; without further attacks the next check
    // would show nothing.
    EXPECT_GT(attacker->NumOfSuccessfulAttacks(), 2);
    EXPECT_FLOAT_EQ(attacker->attackDamageMultiplier, 1.0f) << "the rage starts once";
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

// A copy's casting particles are its own, so a struck mage stops only its own.
TEST_F(Variants, EachMageStopsItsOwnCastingParticles)
{
    // The emiter attribute names the child object added in the same replacement, so the reference
    // has to be resolved again in each spawned copy.
    const GameObject& mage = Variant("Units/Enemys/Trolls/Troll", "<Component type=\"EnemyBehaviour\"/>",
                                     "<Component type=\"MageBehaviour\" emiter=\"Sparks\"/>"
                                     "<Object name=\"Sparks\"><Component type=\"ParticleSystem\"/></Object>");
    Enemy* first = Place(mage, Vec3(6.0f, 0.0f, 30.0f));
    Enemy* second = Place(mage, Vec3(8.0f, 0.0f, 30.0f));
    for (Enemy* e : {first, second})
    {
        ParticleSystem* sparks = e->GetComponent<MageBehaviour>()->emiter.Get();
        ASSERT_NE(sparks, nullptr);
        // If a copy still pointed at the template's particles, their parent would not be this
        // enemy's transform.
        EXPECT_EQ(sparks->GetTransform()->Parent(), e->GetTransform());
    }
}

TEST_F(Variants, AMiniBossGrowsHitsHarderWaitsLongerCritsHalfAsOftenAndNeverPanics)
{
    Enemy* e = Place("Units/Enemys/Trolls/Troll", Vec3(6.0f, 0.0f, 30.0f));
    GameObject* object = e->GetGameObject();
    object->AddComponent<PanicalObject>();
    AttackingObject* attacker = e->GetComponent<AttackingObject>();
    attacker->critChance = 0.1f;
    // Init changes these figures in place, so they are saved first and the expected values
    // computed from them.
    const float damage = attacker->attackDamage, cooldown = attacker->attackCooldown;
    const float life = e->GetComponent<Attackable>()->MaxLife();
    const float speed = e->GetComponent<MovingObject>()->baseSpeedMultiplier;
    auto* config = object->AddComponent<MiniBossConfig>();
    // Has to be set before Init. The chance of 0.1 is below this minimum, so the halving starts
    // from 0.3 and gives 0.15, not 0.05.
    config->minCritChance = 0.3f;
    config->Init();
    EXPECT_EQ(object->Name(), "Boss");
    EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(attacker->critChance, 0.15f, 1e-6f);
    EXPECT_NEAR(attacker->attackDamage, damage * 1.2f, 1e-4f);
    EXPECT_NEAR(attacker->attackCooldown, cooldown * 1.5f, 1e-5f);
    EXPECT_NEAR(e->GetComponent<Attackable>()->MaxLife(), life * 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(e->GetComponent<Attackable>()->chanceForHitAni, 0.2f);
    EXPECT_NEAR(e->GetComponent<MovingObject>()->baseSpeedMultiplier, speed * 0.8f, 1e-6f);
    EXPECT_FALSE(e->isRevivable);
    EXPECT_FALSE(e->removeScriptsOnDead);
    Tick();
    // The removal is checked after a frame has run, not straight after Init.
    EXPECT_EQ(object->GetComponent<PanicalObject>(), nullptr);
}

} // namespace
} // namespace qg::test

namespace qg::test
{
namespace
{

// The variants that change the machine; the game's links for the chained
// ogre's hit reaction and the risen enemy's kill are in place.
class ChangedMachines : public EnemyLevel
{
protected:
    void SetUp() override
    {
        EnemyLevel::SetUp();
        ProvideGameServices(scope->game);
    }
    // Reads the machine's own state. The published action can differ: a Revive state shows as Idle
    // and a birth state as Sleep.
    static std::string stateOf(const Enemy& enemy)
    {
        return enemy.GetComponent<EnemyBehaviour>()->CurrentState()->Name();
    }
    // Frames until the state is entered (or the limit); the frame count.
    int FramesUntil(const Enemy& enemy, const std::string& state, int limit)
    {
        for (int i = 1; i <= limit; ++i)
        {
            // The frame runs before the test, so the smallest result is 1 even if the state was
            // already current. A timeout gives -1, which is why callers check for a value above 0.
            Tick();
            if (stateOf(enemy) == state)
                return i;
        }
        return -1;
    }
    static bool Listed(const std::vector<Attackable*>& list, const Attackable* unit)
    {
        return std::find(list.begin(), list.end(), unit) != list.end();
    }
    // Only empties the life; the death itself is handled in the next frame, so a Tick has to
    // follow.
    void Kill(Enemy& enemy) { enemy.GetComponent<Attackable>()->SetLife(0.0f); }
};

TEST_F(ChangedMachines, AShamanRaisesAFallenTrollWhereItLayAfterTwoSecondsAndRestsFiveBetweenRevives)
{
    auto fallen = Waiting("Units/Enemys/Trolls/Troll", Vec3(6.0f, 0.0f, 12.0f));
    for (int i = 0; i < 20 && !fallen->spawned; ++i)
        Tick();
    ASSERT_TRUE(fallen->spawned);
    Enemy* troll = Live(*fallen);
    Tick(); // its first frame gives it full life
    Kill(*troll);
    Tick();
    // Watches the corpse itself. The template's spawnedObject is a separate link, and both must be
    // empty after the revival.
    Ref<GameObject> body = fallen->spawnedObject.Get();
    ASSERT_NE(body.Get(), nullptr);
    const Vec3 lay = body->GetTransform().Position();
    ASSERT_EQ(units->Revivables().size(), 1u);

    // About 10.4 from the hero and about 5 from where the troll was placed, so the body can come
    // into reach while the hero is still far off.
    Enemy* shaman = Place("Units/Enemys/Trolls/TrollShaman", Vec3(9.0f, 0.0f, 16.0f));
    auto* machine = shaman->GetComponent<TrollShamanBehaviour>();
    ASSERT_NE(machine, nullptr);
    ASSERT_GT(FramesUntil(*shaman, "Revive", 120), 0);
    EXPECT_EQ(action(*shaman), ActionState::Idle) << "the cast is published as Idle";
    EXPECT_FALSE(follow(*shaman)->FollowActive());
    EXPECT_GT(glm::length(shaman->GetTransform()->Position() - hero->GetTransform().Position()), 5.0f)
        << "cast from afar";
    // Hits and death cannot cut the cast short.
    shaman->GetComponent<Attackable>()->chanceForHitAni = 1.0f;
    shaman->GetComponent<Attackable>()->hit(nullptr, DamageReport{}, true);
    // Counting starts after the frame that entered Revive, so 60 frames stand for the two seconds.
    int cast = FramesUntil(*shaman, "Idle", 90);
    EXPECT_NEAR(cast, 60, 1) << "two seconds of casting";
    const double castEnded = Time::GameTime();
    EXPECT_FALSE(fallen->spawned);
    EXPECT_TRUE(units->Revivables().empty());
    EXPECT_TRUE(follow(*shaman)->FollowActive()) << "the chase goes on after the cast";
    Tick();
    EXPECT_EQ(fallen->spawnedObject.Get(), nullptr);
    EXPECT_EQ(body.Get(), nullptr) << "the body is gone";
    const auto& waiting = units->Templates();
    // The revival does not build a new enemy itself: it puts the template back on the waiting
    // list, and the registry spawns it from there.
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), fallen), waiting.end());

    for (int i = 0; i < 20 && !fallen->spawned; ++i)
        Tick();
    ASSERT_TRUE(fallen->spawned) << "spawned anew within the spawning distance";
    Enemy* raised = Live(*fallen);
    ASSERT_NE(raised, nullptr);
    EXPECT_NEAR(raised->GetTransform()->Position().x, lay.x, 1e-3f);
    EXPECT_NEAR(raised->GetTransform()->Position().z, lay.z, 1e-3f);
    const Attackable* life = raised->GetComponent<Attackable>();
    EXPECT_FLOAT_EQ(life->CurLife(), life->MaxLife());

    // Killed again at once: the next cast waits out the five-second rest.
    Tick();
    Kill(*raised);
    Tick();
    ASSERT_EQ(units->Revivables().size(), 1u);
    // At most 23 frames, about 0.77 s, have passed since the cast ended, so at least 4.2 of the
    // five seconds should be left.
    EXPECT_GT(machine->CurReviveCooldown(), 4.0f);
    // The limit of 300 frames is ten seconds, twice the rest, so a timeout means that no cast
    // came.
    int rest = FramesUntil(*shaman, "Revive", 300);
    ASSERT_GT(rest, 0);
    EXPECT_GE(Time::GameTime() - castEnded, 5.0 - 1e-3) << "five seconds after the last cast ended";
}

TEST_F(ChangedMachines, AShamanWithNoBodyInReachNeverCasts)
{
    auto fallen = Waiting("Units/Enemys/Trolls/Troll", Vec3(6.0f, 0.0f, 15.2f));
    for (int i = 0; i < 20 && !fallen->spawned; ++i)
        Tick();
    Live(*fallen);
    Tick();
    Kill(*Live(*fallen));
    // The shaman is 1.5 from the hero but 10.7 from where the troll was placed.
    Tick();
    // It stands at the hero, just beyond its reach of the body.
    Enemy* shaman = Place("Units/Enemys/Trolls/TrollShaman", Vec3(6.0f, 0.0f, 4.5f));
    EXPECT_EQ(FramesUntil(*shaman, "Revive", 150), -1);
    // The body can still be revived, so the missing cast comes from the distance and not from a
    // lack of bodies.
    EXPECT_EQ(units->Revivables().size(), 1u);
}

TEST_F(ChangedMachines, AChainedOgreBreaksFreeBelowTenAndWakesThroughBirthAgain)
{
    Enemy* ogre = Place("Units/Enemys/Ogres/OgerSlave", Vec3(6.0f, 0.0f, 16.5f)); // 10.5 from the hero
    auto* machine = ogre->GetComponent<OgreSlaveBehaviour>();
    ASSERT_NE(machine, nullptr);
    GameObject* chains = machine->slaveBase.Get();
    ASSERT_NE(chains, nullptr);
    EXPECT_EQ(chains->GetTransform().Parent(), &ogre->GetGameObject()->GetTransform()) << "its own copy";
    // Turning the forward axis by a multiple of 90 degrees leaves x or z at a size of 1. A turn of
    // 45 degrees would give about 0.71 for both and fail.
    Vec3 facing = ogre->GetTransform()->Rotation() * Vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(std::max(std::abs(facing.x), std::abs(facing.z)), 1.0f, 1e-4f)
        << "turned by a multiple of 90";
    for (int i = 0; i < 10; ++i)
        Tick();
    EXPECT_EQ(stateOf(*ogre), "Sleep");
    EXPECT_FALSE(follow(*ogre)->FollowActive());
    // No hit reaction while chained.
    Attackable* life = ogre->GetComponent<Attackable>();
    life->chanceForHitAni = 1.0f;
    life->hit(nullptr, DamageReport{}, true);
    EXPECT_FALSE(life->IsHit());

    MoveHero(Vec3(6.0f, 0.0f, 6.6f)); // 9.9
    Tick();
    EXPECT_EQ(stateOf(*ogre), "birth");
    EXPECT_EQ(action(*ogre), ActionState::Sleep) << "no other part ticks during the clip";
    EXPECT_FALSE(chains->ActiveSelf());
    // Taken while the chains are hidden, to show later that changing their parent did not move
    // them in the world.
    const Vec3 chainsAt = chains->GetTransform().Position();
    // 1.5 s at 30 frames a second make 45 frames.
    int clip = FramesUntil(*ogre, "Idle", 80);
    EXPECT_NEAR(clip, 45, 1) << "the birth clip lasts 1.5 s";
    EXPECT_TRUE(chains->ActiveSelf());
    EXPECT_EQ(chains->GetTransform().Parent()->GetGameObject()->Name(), "Doodads");
    EXPECT_NEAR(glm::length(chains->GetTransform().Position() - chainsAt), 0.0f, 1e-4f)
        << "left where it stood";
    EXPECT_FALSE(machine->isBirthState);
    EXPECT_TRUE(follow(*ogre)->FollowActive());
    // The same hit as before, with the chance still at 1, so the different result comes from the
    // broken chains alone.
    life->hit(nullptr, DamageReport{}, true);
    EXPECT_TRUE(life->IsHit()) << "free, it reacts to hits";

    // 21.5 from the ogre's starting place, far enough to send it back to sleep.
    MoveHero(Vec3(6.0f, 0.0f, -5.0f)); // beyond 20
    EXPECT_GT(FramesUntil(*ogre, "Sleep", 60), 0);
    MoveHero(Vec3(6.0f, 0.0f, 12.0f));
    Tick();
    EXPECT_EQ(stateOf(*ogre), "birth") << "every wake passes through birth";
}

TEST_F(ChangedMachines, ARisenSkeletonCannotBeFoundUntilItStandsAndCrumblesAwayAfterDeath)
{
    Enemy* risen = Place("Units/Enemys/Skeletons/SkeletonRising", Vec3(6.0f, 0.0f, 9.0f));
    Ref<GameObject> object = risen->GetGameObject();
    Attackable* life = risen->GetComponent<Attackable>();
    Tick();
    EXPECT_EQ(stateOf(*risen), "birth");
    EXPECT_EQ(action(*risen), ActionState::Sleep);
    EXPECT_FALSE(Listed(units->Attackables(), life));
    // The skeleton stands only 3 from the hero, well within the radius of 10, so its absence is
    // due to the birth state. The same query finds it after the rise.
    EXPECT_FALSE(Listed(units->getAllAttackablesInArea(hero, 10.0f), life)) << "area damage misses it";
    int rise = FramesUntil(*risen, "Idle", 60);
    EXPECT_NEAR(rise, 36, 1) << "the rise clip lasts 1.2 s";
    EXPECT_TRUE(Listed(units->getAllAttackablesInArea(hero, 10.0f), life));
    EXPECT_TRUE(scope->game.Get<DwarfAttackingObject::StrikeHooks>()->isSummonedEnemy(*risen->Components()))
        << "its kill gives no experience";

    Kill(*risen);
    Tick();
    EXPECT_EQ(action(*risen), ActionState::Dead);
    int frames = 0;
    // Waits on the Ref because the enemy's raw pointers are no longer valid once the object is
    // gone. The limit of 60 ends the loop if the body stays.
    while (object.Get() && frames < 60)
    {
        Tick();
        ++frames;
    }
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_NEAR(frames, 30, 2) << "gone when the death clip has played";
}

} // namespace
} // namespace qg::test
