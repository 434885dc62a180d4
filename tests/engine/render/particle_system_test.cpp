/*
 * Steps particle systems and a weapon trail by fixed amounts of time and checks counts, positions
 * and lifetimes that can be worked out from their settings. Where particles have to age, the tests
 * call Simulate, directly or through Run, and leave the world still; one test instead lets
 * World::Step do it and then looks at what the render device was given. The trail test needs no
 * renderer and makes its own world.
 */
#include "engine/core/random.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/weapon_trail.h"
#include "render_fixture.h"

namespace qg::test
{
namespace
{

class ParticleTest : public RenderFixture
{
protected:
    ParticleSystem* MakeSystem(const char* name = "Sparks")
    {
        GameObject* o = world.CreateObject(name);
        auto* ps = o->AddComponent<ParticleSystem>();
        // With this off a system emits nothing until a test calls Play or Emit. At ten a second,
        // each 0.1 s step is then worth one particle.
        ps->playOnAwake = false;
        ps->rateOverTime = 10.0f;
        ps->startLifetime = 1.0f;
        ps->duration = 5.0f;
        return ps;
    }
    static void Run(ParticleSystem& ps, float seconds, float step = 0.1f)
    {
        // The small margin keeps rounding in the summed t from adding a step: 0.5 s in steps of
        // 0.1 makes five calls, at t = 0 to 0.4. A length that is no multiple of step is rounded
        // up to a whole one.
        for (float t = 0; t < seconds - 1e-4f; t += step)
            ps.Simulate(step);
    }
};

TEST_F(ParticleTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime)
{
    ParticleSystem* ps = MakeSystem();
    ps->Play();
    Run(*ps, 0.5f);
    EXPECT_EQ(ps->ParticleCount(), 5);
    Run(*ps, 1.5f);
    // After a lifetime the count settles at rate x lifetime.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleTest, StoppedSystemsStayAliveUntilTheirParticlesAreGone)
{
    ParticleSystem* ps = MakeSystem();
    ps->Play();
    Run(*ps, 1.0f);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    Run(*ps, 0.5f);
    EXPECT_GT(ps->ParticleCount(), 0);
    // By now 1.1 s have passed since Stop, more than the 1 s lifetime, so even the last particle
    // emitted is gone.
    Run(*ps, 0.6f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, ClearRemovesParticlesAndEmissionOffStopsNewOnes)
{
    ParticleSystem* ps = MakeSystem();
    ps->Play();
    Run(*ps, 0.5f);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsAlive()) << "still playing";
    ps->emissionEnabled = false;
    Run(*ps, 0.5f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->emissionEnabled = true;
    // Three steps give three particles: the 0.5 s with emission off is not made up for afterwards,
    // which would give eight.
    Run(*ps, 0.3f);
    EXPECT_EQ(ps->ParticleCount(), 3);
}

TEST_F(ParticleTest, AOneShotEndsAfterItsDurationAndALoopGoesOn)
{
    for (bool looping : {false, true})
    {
        ParticleSystem* ps = MakeSystem();
        ps->looping = looping;
        ps->duration = 1.0f;
        ps->startLifetime = 0.5f;
        ps->bursts = {{0.0f, 4}};
        ps->Play();
        Run(*ps, 1.0f);
        EXPECT_EQ(ps->IsPlaying(), looping);
        // A one-shot's last particle is born at 1 s at the latest and lives 0.5 s, so by 2 s none
        // is left.
        Run(*ps, 1.0f);
        EXPECT_EQ(ps->IsAlive(), looping);
        if (looping)
        {
            EXPECT_GE(ps->ParticleCount(), 4) << "the burst comes again each loop";
        }
    }
}

TEST_F(ParticleTest, StartValuesAndConstantVelocityShapeTheParticles)
{
    ParticleSystem* ps = MakeSystem();
    ps->startColor = Color(1, 0.5f, 0, 0.25f);
    ps->startSpeed = 0.0f;
    ps->velocityOverLifetimeEnabled = true;
    ps->velocityOverLifetime = {0, 2, 0};
    ps->shape = ParticleShape::Point;
    ps->GetTransform()->SetPosition({5, 0, 0});
    // Emit works without Play, and the count staying at 3 shows that a system not playing adds
    // none at its rate. With no start speed, y comes from the constant velocity alone: 2 x 0.5 s =
    // 1.
    ps->Emit(3);
    ps->Simulate(0.5f);
    ASSERT_EQ(ps->ParticleCount(), 3);
    for (const Particle& p : ps->Particles())
    {
        EXPECT_EQ(p.color, Color(1, 0.5f, 0, 0.25f));
        EXPECT_NEAR(p.position.x, 5.0f, 1e-5f);
        EXPECT_NEAR(p.position.y, 1.0f, 1e-5f);
    }
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems)
{
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child");
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    // Passing false limits Stop and IsAlive to the system itself; without it they take in the
    // child systems too.
    parent->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(parent->IsAlive()) << "a playing child keeps the tree alive";
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, SimulationLeavesTheGamesGeneratorAlone)
{
    Random::Global().Seed(42);
    // Equal counts before and after mean that emission drew nothing from the shared generator, so
    // a game seeded alike gets the same numbers with or without particles.
    uint64_t draws = Random::Global().Draws();
    ParticleSystem* ps = MakeSystem();
    ps->shape = ParticleShape::Sphere;
    ps->Play();
    Run(*ps, 1.0f);
    EXPECT_GT(ps->ParticleCount(), 0);
    EXPECT_EQ(Random::Global().Draws(), draws);
}

TEST_F(ParticleTest, TheWorldFrameAdvancesAndDrawsThem)
{
    AddCamera({0, 2, -10}, {0, 0, 0});
    ParticleSystem* playing = MakeSystem();
    // Set after AddComponent but before the first Step, which is early enough for the system to
    // start itself: Play is not called here.
    playing->playOnAwake = true;
    for (int i = 0; i < 6; ++i)
        world.Step(0.1f);
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_GT(playing->ParticleCount(), 0);
    Frame();
    EXPECT_EQ(renderer->LastFrame().particleSystems, 1);
    // One billboard quad per particle.
    bool found = false;
    for (const DrawItem& item : null->Items())
        if (item.mesh->VertexCount() == size_t(playing->ParticleCount()) * 4)
            found = true;
    EXPECT_TRUE(found);
}

TEST(WeaponTrail, LengthFollowsTheDesiredTimeAndSwitchingOffFadesTheRibbon)
{
    World world;
    GameObject* blade = world.CreateObject("Blade");
    auto* trail = blade->AddComponent<WeaponTrail>();
    trail->SetTime(0.05f);
    // The time does not grow at a steady 1.2 a second, which would cover the 0.55 to go in under
    // half a second: after a full second it must still be short of 0.6.
    trail->SetDesiredTime(0.6f);
    trail->SetTransitionSpeed(1.2f);
    trail->SetEmit(true);
    const float dt = 1.0f / 30.0f;
    for (int i = 0; i < 30; ++i)
    {
        blade->GetTransform().SetPosition({float(i) * 0.1f, 0, 0});
        trail->Advance(dt);
    }
    EXPECT_GT(trail->Time(), 0.3f);
    EXPECT_LT(trail->Time(), 0.6f);
    // Segments of the last Time() seconds remain.
    EXPECT_NEAR(float(trail->SegmentCount()), trail->Time() / dt + 1, 1.5f);
    Mesh ribbon;
    DynamicGeometry scratch;
    ASSERT_TRUE(trail->BuildMesh(ribbon, scratch));
    EXPECT_TRUE(ribbon.IsConsistent());
    EXPECT_EQ(ribbon.VertexCount(), trail->SegmentCount() * 2);

    // The blade stands still from here and emission is off, so the segments left only age. With
    // none remaining, BuildMesh returns false.
    trail->SetDesiredTime(0.3f);
    trail->SetEmit(false);
    for (int i = 0; i < 30; ++i)
        trail->Advance(dt);
    EXPECT_EQ(trail->SegmentCount(), 0u);
    EXPECT_FALSE(trail->BuildMesh(ribbon, scratch));
}

} // namespace
} // namespace qg::test
