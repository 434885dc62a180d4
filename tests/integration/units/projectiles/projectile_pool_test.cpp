/*
 * Lends shots, explosions and ground fires from their pools, runs frames, and checks that each
 * goes back and comes out again as fresh as before. A shot keeps still until initTarget fires it,
 * while an explosion or a fire starts its work on being lent. Time passes only through the
 * fixture's frames, thirty to a second, so the frame counts below stand for durations. Copies made
 * without a pool have nowhere to return to and must be destroyed when they end.
 */
#include "units/projectile_fixture.h"

#include "core/helpers/game_object_factory.h"
#include "engine/render/components/light.h"
#include "engine/render/components/particle_system.h"
#include "units/buffs/buffable_object.h"
#include "units/projectiles/arc_projectiles.h"
#include "units/projectiles/explodable.h"
#include "units/projectiles/ground_effect.h"

namespace qg::test
{
namespace
{

class ProjectilePoolTest : public ProjectileTest
{
};

TEST_F(ProjectilePoolTest, AThousandShotsLeaveThePoolAsItWas)
{
    GameObject& slime = Shot<SlimeProjectile>("Slime");
    GameObject* thrower = Unit("Thrower", Vec3(2, 0, 2));
    GameObject* hero = Unit("Hero", Vec3(10, 0, 2), true);
    // Half of the thousand shots are aimed at him, so he must lose no life to remain a target to
    // the end.
    Life(hero)->SetInvincible(true);
    std::vector<Projectile*> seen;
    for (int i = 0; i < 1000; ++i)
    {
        // Every other shot hits the hero; the rest land short of him.
        Vec3 to = i % 2 ? Vec3(10, 1, 2) : Vec3(5, 1, 8);
        auto* shot = Lend<SlimeProjectile>(slime, Vec3(3, 1, 2));
        shot->initTarget(Attacker(thrower), Life(hero), to, DamageEntity(1, 0, 0, 0), 1.0f, 20.0f);
        if (std::find(seen.begin(), seen.end(), shot) == seen.end())
            seen.push_back(shot);
        // After shots 1 and 2 a single frame runs, after shot 3 twenty-five, so those three
        // overlap and the pool must have several out at once.
        Frames(i % 3 == 0 ? 25 : 1); // some in flight together
    }
    Frames(40);
    // With true the search counts idle shots too. A total equal to the distinct shots lent means
    // that none was destroyed and no spare was made.
    EXPECT_EQ(world->FindObjectsOfType<SlimeProjectile>(true).size(), seen.size());
    EXPECT_LE(seen.size(), 30u);
    EXPECT_TRUE(world->FindObjectsOfType<SlimeProjectile>().empty()); // all back
    // The pool lends each idle one once: as many distinct shots as idle ones.
    std::vector<Projectile*> lent;
    // Nothing is given back in this loop, so a shot stored twice would come out twice, and a lost
    // one would be replaced by an unknown pointer.
    for (size_t i = 0; i < seen.size(); ++i)
        lent.push_back(Lend<SlimeProjectile>(slime, Vec3(0)));
    std::sort(lent.begin(), lent.end());
    // Sorting puts equal pointers side by side, where unique can find them. With no duplicates it
    // leaves the list whole for the comparison with the shots seen.
    EXPECT_EQ(std::unique(lent.begin(), lent.end()), lent.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(lent, seen);
}

TEST_F(ProjectilePoolTest, AShotSwitchedOffTwiceIsReturnedOnce)
{
    GameObject& axe = Shot<AxeProjectile>("Axe");
    auto* shot = Lend<AxeProjectile>(axe, Vec3(1, 1, 1));
    shot->SetIsActivated(false);
    // If this call stored the shot again, both loans below would get the same object.
    shot->SetIsActivated(false);
    auto* a = Lend<AxeProjectile>(axe, Vec3(1, 1, 1));
    auto* b = Lend<AxeProjectile>(axe, Vec3(1, 1, 1));
    EXPECT_EQ(a, shot);
    EXPECT_NE(b, shot);
    // Lent again it stays still until it is fired.
    Frames(3);
    EXPECT_EQ(a->GetTransform()->Position(), Vec3(1, 1, 1));
    EXPECT_TRUE(a->IsActivated());
    EXPECT_FALSE(a->TargetInitialized());
}

class ExplosionTest : public ProjectileTest
{
protected:
    Explodable* Explode(const Vec3& at)
    {
        return dynamic_cast<Explodable*>(library->GetPrefabFromPool("Effects/Projectiles/Explosion", at));
    }
};

TEST_F(ExplosionTest, EveryUnitInRangeLosesTheDamageOnceAndIsPushed)
{
    GameObject* near = Unit("Near", Vec3(6, 0, 6));
    // Stands 2.9 from the blast's centre and the next unit 3.5, which pins the edge of its reach
    // between them.
    GameObject* edge = Unit("Edge", Vec3(8.9f, 0, 6));
    GameObject* far = Unit("Far", Vec3(9.5f, 0, 6));
    GameObject* hero = Unit("Hero", Vec3(6, 0, 4.5f), true);
    Life(hero)->SetInvincible(true);
    Frame();
    std::vector<float> before;
    for (GameObject* u : {near, edge, far, hero})
        before.push_back(Life(u)->CurLife());
    Vec3 heroAt = hero->GetTransform().Position();
    // The blast strikes within this call: no frame runs before the damage is read.
    Explodable* blast = Explode(Vec3(6, 0, 6));
    ASSERT_TRUE(blast);
    EXPECT_FLOAT_EQ(before[0] - Life(near)->CurLife(), 50.0f);
    EXPECT_FLOAT_EQ(before[1] - Life(edge)->CurLife(), 50.0f);
    EXPECT_FLOAT_EQ(before[2] - Life(far)->CurLife(), 0.0f);
    // An invincible unit loses nothing but is pushed away all the same.
    EXPECT_FLOAT_EQ(before[3] - Life(hero)->CurLife(), 0.0f);
    Frames(5);
    // He stood 1.5 from the centre on the low z side, so away from the blast means a smaller z.
    EXPECT_LT(hero->GetTransform().Position().z, heroAt.z);
    // Once: later frames deal nothing more.
    EXPECT_FLOAT_EQ(before[0] - Life(near)->CurLife(), 50.0f);
}

TEST_F(ExplosionTest, TheLightFadesAndAReusedExplosionFlashesAsBright)
{
    Explodable* blast = Explode(Vec3(2, 0, 2));
    Light* light = blast->GetGameObject()->GetComponentInChildren<Light>();
    ASSERT_TRUE(light);
    float bright = light->intensity;
    EXPECT_GT(bright, 0.0f);
    Frames(15); // half a second of its 1.1
    // CurExplosionTime counts up. After 0.5 s the light should have 1 - 0.5 / 1.1, about 0.55, of
    // its first brightness.
    EXPECT_NEAR(light->intensity, (1.0f - blast->CurExplosionTime() / 1.1f) * bright, 1e-4f);
    Frames(40);
    EXPECT_FALSE(blast->isActive());
    // The same object must come back, or the next check would only show that a new copy is bright.
    EXPECT_EQ(Explode(Vec3(3, 0, 3)), blast);
    EXPECT_FLOAT_EQ(light->intensity, bright);
}

TEST_F(ExplosionTest, ACopyWithoutAPoolIsDestroyedWhenItEnds)
{
    GameObject* blastTemplate = library->Get("Effects/Projectiles/Explosion", "");
    ASSERT_TRUE(blastTemplate);
    GameObject* copy = GameObjectFactory::Instantiate(blastTemplate, Vec3(1, 0, 1));
    // The handle reads as null once the object is destroyed, where the plain pointer would dangle.
    Ref<GameObject> handle(copy);
    Frames(40);
    EXPECT_FALSE(handle.Get());
}

class GroundEffectTest : public ProjectileTest
{
protected:
    GroundEffect* Fire(const Vec3& at)
    {
        return dynamic_cast<GroundEffect*>(library->GetPrefabFromPool("Effects/Projectiles/FirePatch", at));
    }
};

TEST_F(GroundEffectTest, BurnsItsLifetimeThenFadesBackToItsPoolAndBurnsFullyAgain)
{
    GroundEffect* fire = Fire(Vec3(3, 0, 3));
    ASSERT_TRUE(fire);
    EXPECT_FLOAT_EQ(fire->maxLifeTime, 4.0f);
    fire->maxLifeTime = 1.0f; // a short use, as a line of fire gives it
    Frames(31);
    // The field itself is the time left: it counts down from 1.0 and has run out after 31 frames.
    EXPECT_LE(fire->maxLifeTime, 0.0f);
    EXPECT_TRUE(fire->isActive()); // fading: its particles still live
    int frames = 0;
    // The cap of 120 frames, four seconds, makes a fire that never fades fail the test instead of
    // hanging it.
    while (fire->isActive() && frames < 120)
    {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(fire->isActive());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(Fire(Vec3(4, 0, 4)), fire);
    // Lending must refill the time, as the last use left it at zero or below.
    EXPECT_FLOAT_EQ(fire->maxLifeTime, 4.0f);
}

TEST_F(GroundEffectTest, WhileItBurnsItSetsTheHeroStandingInItAlight)
{
    GameObject* hero = Unit("Hero", Vec3(3, 0, 3), true);
    auto* buffs = hero->AddComponent<BuffableObject>();
    // The buff component is added after the unit is made, so the holder is filled after that and
    // before the fire looks for it.
    MonoHolder::Of(*hero)->Fill();
    GroundEffect* fire = Fire(Vec3(3, 0, 3));
    Frames(2);
    EXPECT_TRUE(buffs->HasBuffType(BuffType::FireDot));
    EXPECT_TRUE(fire->isActive());
}

TEST_F(GroundEffectTest, APropPutsItOutButAUnitDoesNot)
{
    GroundEffect* fire = Fire(Vec3(3, 0, 3));
    Unit("Hero", Vec3(3, 0, 3), true);
    Frames(2);
    EXPECT_GT(fire->maxLifeTime, 3.0f);
    UnitKind prop;
    prop.controller = true;
    Spawn(Template("Barrel", prop), Vec3(3.2f, 0, 3));
    Frames(2);
    // Two more frames of burning would leave nearly four seconds, so zero here can only come from
    // the barrel.
    EXPECT_FLOAT_EQ(fire->maxLifeTime, 0.0f);
}

TEST_F(GroundEffectTest, ACopyWithoutAPoolIsDestroyedOnceFaded)
{
    GameObject* copy =
        GameObjectFactory::Instantiate(library->Get("Effects/Projectiles/FirePatch", ""), Vec3(1, 0, 1));
    copy->GetComponent<GroundEffect>()->maxLifeTime = 0.1f;
    Ref<GameObject> handle(copy);
    Frames(90);
    EXPECT_FALSE(handle.Get());
}

} // namespace
} // namespace qg::test
