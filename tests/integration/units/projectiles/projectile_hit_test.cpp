/*
 * Fires projectiles at units in a stepped world and compares life before and after to see who was
 * struck. Shots are lent from a template, given an origin, a target and damage by initTarget, and
 * then stepped until they switch themselves off. The early tests share an axe thrown along a
 * straight row of units, while later ones cover the rocket's explosion, the timed lich cast and
 * attackers whose projectile path leads nowhere.
 */
#include "units/projectile_fixture.h"

#include "engine/physics/physics.h"
#include "engine/scene/layers.h"
#include "units/parts/interactive_object.h"
#include "units/projectiles/arc_projectiles.h"
#include "units/projectiles/explodable.h"
#include "units/projectiles/lich_caster_projectile.h"

namespace qg::test
{
namespace
{

class ProjectileHitTest : public ProjectileTest
{
protected:
    // The layer collision table is static and outlives the fixture, so an ignored pair would leak
    // into later tests, even when an assertion ended this one early.
    void TearDown() override
    {
        Physics::ResetLayerCollisions();
        ProjectileTest::TearDown();
    }
    // An axe from the thrower at (2, 0, 2) through (6, 0, 2) to the hero at (10, 0, 2).
    AxeProjectile* Throw(GameObject* thrower, Attackable* aimedAt, bool onlyPlayer = false,
                         bool noOrigin = false)
    {
        // Starts 0.8 in front of the thrower and 1 above its position. The aimed point has the
        // same height and the arc height is 0, so the axe flies level along the row.
        auto* shot = Lend<AxeProjectile>(axe, thrower->GetTransform().Position() + Vec3(0.8f, 1, 0));
        shot->hitOnlyPlayer = onlyPlayer;
        shot->initTarget(noOrigin ? nullptr : Attacker(thrower), aimedAt, Vec3(10, 1, 2),
                         DamageEntity(20, 0, 0, 0), 0.0f, 8.0f);
        return shot;
    }
    // The limit keeps a shot that never ends from hanging the test. The longest axe throw covers
    // 10 - 2.8 = 7.2 units at 8 per second, 0.9 seconds or about 27 frames at 30 per second, well
    // below 60.
    void Fly(Projectile* shot)
    {
        for (int i = 0; i < 60 && shot->IsActivated(); ++i)
            Frame();
    }
    // A member initializer runs while the fixture is constructed, before SetUp, so Shot may rely
    // only on what the base class constructor has prepared. Each test gets its own axe template.
    GameObject& axe = Shot<AxeProjectile>("Axe");
};

TEST_F(ProjectileHitTest, WhoIsHitOnTheWay)
{
    struct Case
    {
        const char* what;
        bool originGone;
        bool aimed;
        bool onlyPlayer;
        bool ignoreLayer;
        float heroLoss;
        float enemyLoss;
    };
    // Each throw deals 20 and ends at the first unit it strikes, so at most one of the two losses
    // is 20. In the first row the other unit stands at x = 6 and shields the hero at x = 10, even
    // though the hero is the target.
    const Case cases[] = {
        {"the first unit on the way, aimed at the hero", false, true, false, false, 0.0f, 20.0f},
        {"only the hero", false, true, true, false, 20.0f, 0.0f},
        {"a bare point hits nobody", false, false, false, false, 0.0f, 0.0f},
        {"no origin hits nobody", true, true, false, false, 0.0f, 0.0f},
        {"a layer that does not meet the shot's is passed", false, true, false, true, 20.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        GameObject* thrower = Unit("Thrower", Vec3(2, 0, 2));
        GameObject* other = Unit("Other", Vec3(6, 0, 2));
        GameObject* hero = Unit("Hero", Vec3(10, 0, 2), true);
        if (c.ignoreLayer)
        {
            other->SetLayerRecursively(9);
            // The pair is ignored for the layer of the axe template, so this works only as long as
            // a lent shot has the same layer as its template.
            Physics::IgnoreLayerCollision(axe.Layer(), 9);
        }
        // Life is read anew for each case because the units are new too; the checks below compare
        // differences, not absolute values.
        float heroLife = Life(hero)->CurLife(), otherLife = Life(other)->CurLife();
        float throwerLife = Life(thrower)->CurLife();
        Projectile* shot = Throw(thrower, c.aimed ? Life(hero) : nullptr, c.onlyPlayer, c.originGone);
        Fly(shot);
        EXPECT_FLOAT_EQ(heroLife - Life(hero)->CurLife(), c.heroLoss);
        EXPECT_FLOAT_EQ(otherLife - Life(other)->CurLife(), c.enemyLoss);
        // Never the unit that fired it.
        EXPECT_FLOAT_EQ(Life(thrower)->CurLife(), throwerLife);
        EXPECT_FALSE(shot->IsActivated());
        // Out of the way of the next case (the registry keeps its units).
        for (GameObject* o : {thrower, other, hero})
        {
            o->GetTransform().SetPosition(Vec3(40, -50, 40));
            o->SetActive(false);
        }
        // Without this the ignored pair would still hold for any case added after this one.
        Physics::ResetLayerCollisions();
    }
}

TEST_F(ProjectileHitTest, AHeroInHisAttackTakesTheDamageWithoutAHitReaction)
{
    GameObject* thrower = Unit("Thrower", Vec3(6, 0, 2));
    GameObject* hero = Unit("Hero", Vec3(10, 0, 2), true);
    int hits = 0;
    Life(hero)->OnHit.Add([&] { ++hits; });
    // Set before the throw, so the hero is already attacking when the axe arrives. Damage and
    // reaction are separate: he loses the full 20, but OnHit stays silent.
    hero->GetComponent<InteractiveObject>()->SetCurrentAction(ActionState::Attack);
    float life = Life(hero)->CurLife();
    Fly(Throw(thrower, Life(hero)));
    EXPECT_FLOAT_EQ(life - Life(hero)->CurLife(), 20.0f);
    EXPECT_EQ(hits, 0);
}

TEST_F(ProjectileHitTest, ARocketExplodesAtItsPointButNotWhenItHitsFirst)
{
    GameObject& rocketTemplate = Shot<RocketProjectile>("Rocket");
    // Set on the template before any rocket is lent, so that both shots below carry the explosion.
    rocketTemplate.GetComponent<RocketProjectile>()->explosion = "Effects/Projectiles/Explosion";
    GameObject* thrower = Unit("Thrower", Vec3(2, 0, 2));
    GameObject* hero = Unit("Hero", Vec3(10, 0, 2), true);
    // Counts the explosions in play; one that has gone back to its pool is not found, which is why
    // the count can return to 0.
    auto explosions = [&] { return world->FindObjectsOfType<Explodable>().size(); };
    // Lowered by 2 to the ground, 4 ahead of the hero.
    auto* miss = Lend<RocketProjectile>(rocketTemplate, Vec3(2, 1, 8));
    // The hero is the target but stands far from this path, which runs along z from 8 to 11 at x =
    // 2. The rocket reaches its point without striking anyone, and that sets off the explosion.
    miss->initTarget(Attacker(thrower), Life(hero), Vec3(2, 3, 11), DamageEntity(5, 0, 0, 0), 1.0f, 8.0f);
    Fly(miss);
    EXPECT_EQ(explosions(), 1u);
    Frames(60); // the explosion goes back
    auto* hit = Lend<RocketProjectile>(rocketTemplate, Vec3(3, 1, 2));
    // This path ends at the hero's own position, so the rocket strikes him on the way in. He loses
    // the 5 of the direct hit and no explosion appears.
    hit->initTarget(Attacker(thrower), Life(hero), Vec3(10, 3, 2), DamageEntity(5, 0, 0, 0), 0.0f, 8.0f);
    float life = Life(hero)->CurLife();
    Fly(hit);
    EXPECT_FLOAT_EQ(life - Life(hero)->CurLife(), 5.0f);
    EXPECT_EQ(explosions(), 0u); // the one explosion stays in its pool
}

TEST_F(ProjectileHitTest, ALichCastStrikesOneUnitInsideDuringItsHalfSecondAndReturns)
{
    GameObject& marker = Shot<LichCasterProjectile>("Mark");
    // Large enough for both units, which stand only 0.5 apart, to be inside the mark. Otherwise
    // striking just one of them would prove nothing.
    marker.GetComponent<BoxCollider>()->SetSize(Vec3(3, 2, 3));
    GameObject* caster = Unit("Caster", Vec3(2, 0, 10));
    GameObject* hero = Unit("Hero", Vec3(6, 0, 6), true);
    GameObject* bystander = Unit("Bystander", Vec3(6.5f, 0, 6));
    auto* cast = Lend<LichCasterProjectile>(marker, Vec3(2, 0, 10));
    float heroLife = Life(hero)->CurLife(), otherLife = Life(bystander)->CurLife();
    // Speed 0 is fine here, since the cast runs on time and not on distance. At 30 frames per
    // second it is still targeting after 85 frames, about 2.8 seconds, and is over by frame 115.
    cast->initTarget(Attacker(caster), Life(hero), Vec3(6, 0, 6), DamageEntity(30, 0, 0, 0), 0.0f, 0.0f);
    Frames(85); // targeting: nobody is hit
    EXPECT_TRUE(cast->IsTargeting());
    EXPECT_EQ(Life(hero)->CurLife(), heroLife);
    Frames(30); // the cast
    EXPECT_FALSE(cast->IsTargeting());
    // Which of the two is struck is left open, so the losses are added up: 30 means one hit, while
    // 60 would mean both were struck or one was struck twice.
    float lost = (heroLife - Life(hero)->CurLife()) + (otherLife - Life(bystander)->CurLife());
    EXPECT_FLOAT_EQ(lost, 30.0f);
    // Back in its pool once the cast is over.
    EXPECT_FALSE(cast->isActive());
}

TEST_F(ProjectileHitTest, AThrowerWhoseProjectileIsMissingWarnsOnceAndThrowsNothing)
{
    GameObject* thrower = Unit("Thrower", Vec3(2, 0, 2));
    GameObject* hero = Unit("Hero", Vec3(8, 0, 2), true);
    auto* attacker = thrower->GetComponent<AttackingObjectRange>();
    attacker->projectilePath = "Models/Projectiles/Nothing";
    attacker->InitNewTarget(Life(hero));
    // Drops whatever the setup logged, so the counts below cover the three triggers alone. Three
    // failed throws must give a single warning.
    log.Clear();
    for (int i = 0; i < 3; ++i)
        attacker->attackTrigger();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Models/Projectiles/Nothing"));
    EXPECT_EQ(attacker->NumOfSuccessfulAttacks(), 0);
    // Without any projectile named the template is at fault: told once, as an error.
    auto* bare = Unit("Bare", Vec3(2, 0, 6))->GetComponent<AttackingObjectRange>();
    // An empty path is a different case from a path that finds nothing: it is logged as an error
    // that names the unit, again once for repeated triggers.
    bare->projectilePath.clear();
    bare->InitNewTarget(Life(hero));
    log.Clear();
    bare->attackTrigger();
    bare->attackTrigger();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Bare has no attached Projectile"));
    // A path that names a projectile throws it.
    auto* other = Unit("Other", Vec3(2, 0, 4))->GetComponent<AttackingObjectRange>();
    other->projectilePath = "Models/Projectiles/Axe";
    other->InitNewTarget(Life(hero));
    other->attackTrigger();
    EXPECT_EQ(other->NumOfSuccessfulAttacks(), 1);
    // The one axe in play comes from this attacker, which also shows that the failed triggers
    // above left no shot behind.
    EXPECT_EQ(world->FindObjectsOfType<AxeProjectile>().size(), 1u);
}

} // namespace
} // namespace qg::test
