/*
 * Proves that a running level takes no heap memory per frame. FixtureScene builds a world that
 * uses physics, animation, routines, rendering, particles and the interface together. Warm-up
 * frames let lists and pools grow, then an AllocationCounter watches a further run of World::Step.
 * Afterwards the tests check counters kept by the scene, because a level that stood idle would
 * also allocate nothing.
 */
#include "support/allocation_counter.h"

#include "engine/anim/clip_player.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/backend/null_render_device.h"
#include "engine/render/backend/scene_renderer.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/primitive_mesh.h"
#include "engine/render/components/skinned_mesh_renderer.h"
#include "engine/render/components/weapon_trail.h"
#include "engine/scene/world.h"
#include "engine/ui/base/ui_atlas.h"
#include "engine/ui/base/ui_panel.h"
#include "engine/ui/base/ui_root.h"
#include "engine/ui/widgets/ui_label.h"
#include "engine/ui/widgets/ui_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace qg
{
namespace
{

// Walks in a circle through the posts, looking along the way.
struct Walker : Component
{
    QG_COMPONENT(Walker)
    float angle = 0.0f;
    int blocked = 0;
    // Moves 0.2 along a heading that turns 2 radians a second. At 30 frames a second that is 1/15
    // radian a frame, so an unhindered walk is a circle of radius about 3, the same as the
    // distance between posts. The blocked count later proves that collisions took place.
    void Update() override
    {
        angle += 2.0f * Time::DeltaTime();
        Vec3 step(std::cos(angle) * 0.2f, 0.0f, std::sin(angle) * 0.2f);
        if (GetComponent<CharacterController>()->Move(step) != CollisionNone)
            ++blocked;
        RaycastHit hit;
        // Nothing reads the hit; the cast puts a physics query into each frame that is counted.
        Physics::Raycast(GetTransform()->Position(), step, hit, 5.0f, AllLayers);
    }
};

// Ticks in a routine of its own and starts a short one on every tick, as
// units start their waits.
struct Ticker : Component
{
    QG_COMPONENT(Ticker)
    int ticks = 0;
    int pauses = 0;
    void Start() override { StartRoutine(tick()); }
    // Never returns, so it is still running when the counted frames begin and goes on starting
    // pauses through them.
    Routine tick()
    {
        for (;;)
        {
            co_await WaitForSeconds{0.1f};
            ++ticks;
            // A pause of 0.05 is over before the next tick 0.1 later, so a unit has at most one
            // running and its storage is free again for the next.
            StartRoutine(pause());
        }
    }
    Routine pause()
    {
        co_await WaitForSeconds{0.05f};
        ++pauses;
    }
};

// Sleeps once when told: a unit that starts its first routine late.
struct Sleeper : Component
{
    QG_COMPONENT(Sleeper)
    int naps = 0;
    Routine nap()
    {
        co_await WaitForSeconds{0.2f};
        ++naps;
    }
};

// A small level: a camera, a sun and a point light, static ground and posts
// with colliders, units that walk and animate, a skinned figure with a
// weapon trail, particles, a trigger, and an interface with a clipping
// panel, sprites and labels, drawn by the null renderer.
struct FixtureScene
{
    World world;
    // Declared after the world so that it is destroyed first, while the world it is attached to
    // still exists. The raw pointers below are borrowed from the scene's objects and are not
    // deleted here.
    std::unique_ptr<SceneRenderer> renderer =
        std::make_unique<SceneRenderer>(std::make_unique<NullRenderDevice>());
    std::vector<Walker*> walkers;
    std::vector<Ticker*> tickers;
    WeaponTrail* trail = nullptr;
    ParticleSystem* particles = nullptr;

    FixtureScene()
    {
        // The clock is global, so time and scale left by an earlier test would carry over into
        // this scene.
        Time::Reset();
        Camera::SetScreenSize(1280, 720);
        renderer->Attach(world);
        GameObject* cam = world.CreateObject("Camera");
        cam->GetTransform().SetPosition({10, 15, -5});
        cam->GetTransform().SetRotation(LookRotation({0, -1, 1}));
        cam->AddComponent<Camera>();
        GameObject* sun = world.CreateObject("Sun");
        sun->GetTransform().SetRotation(LookRotation({0.4f, -1, 0.6f}));
        sun->AddComponent<Light>()->shadows = true;
        GameObject* lamp = world.CreateObject("Lamp");
        lamp->GetTransform().SetPosition({10, 2, 10});
        lamp->AddComponent<Light>()->type = LightType::Point;

        auto box = BuildPrimitiveMesh(PrimitiveType::Box);
        for (int i = 0; i < 40; ++i)
        {
            GameObject* post = world.CreateObject("Post");
            // Gives 8 columns and 5 rows, 3 apart: post 10 has 10 % 8 = 2 and 10 / 8 = 1, so it
            // stands at x 6, z 3.
            post->GetTransform().SetPosition({float(i % 8) * 3.0f, 0.0f, float(i / 8) * 3.0f});
            AddPrimitiveRenderer(*post, PrimitiveType::Box, Color(0.5f, 0.5f, 0.5f))->SetStatic(true);
            post->AddComponent<BoxCollider>()->SetSize({0.5f, 2.0f, 0.5f});
        }
        GameObject* zone = world.CreateObject("Zone");
        zone->GetTransform().SetPosition({6, 0, 6});
        auto* trigger = zone->AddComponent<BoxCollider>();
        trigger->SetSize({4, 4, 4});
        trigger->SetTrigger(true);

        auto clip = std::make_shared<AnimationClip>("run", 0.8f, WrapMode::Loop);
        // Names the child object created for each unit below. The first and last keys are equal,
        // so the loop closes without a jump.
        clip->transformCurves.push_back(
            {"Body", {{0.0f, Vec3(0)}, {0.4f, Vec3(0, 0.2f, 0)}, {0.8f, Vec3(0)}}, {}, {}});
        for (int i = 0; i < 6; ++i)
        {
            GameObject* unit = world.CreateObject("Unit");
            // Puts the units at x 1.5, 4.5 and so on to 16.5, halfway between post columns, and at
            // z 4.5, halfway between the rows at 3 and 6, so none starts inside a post.
            unit->GetTransform().SetPosition({1.5f + 3.0f * float(i), 0.0f, 4.5f});
            unit->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
            GameObject* body = world.CreateObject("Body", &unit->GetTransform());
            AddPrimitiveRenderer(*body, PrimitiveType::Capsule, Color(0.8f, 0.3f, 0.2f));
            auto* player = unit->AddComponent<ClipPlayer>();
            player->AddClip(clip);
            player->Play("run");
            walkers.push_back(unit->AddComponent<Walker>());
            tickers.push_back(unit->AddComponent<Ticker>());
        }
        // A unit whose model is one skinned mesh, swinging a weapon with a
        // trail, beside a looping particle emitter.
        GameObject* figure = world.CreateObject("Figure");
        figure->GetTransform().SetPosition({12, 0, 9});
        GameObject* arm = world.CreateObject("Arm", &figure->GetTransform());
        AddPrimitiveRenderer(*world.CreateObject("Torso", &figure->GetTransform()), PrimitiveType::Capsule,
                             Color(0.2f, 0.3f, 0.8f));
        AddPrimitiveRenderer(*arm, PrimitiveType::Box, Color(0.2f, 0.3f, 0.8f));
        // Has to follow the creation of the torso and arm renderers, as it combines the children
        // the figure has at this moment.
        figure->AddComponent<SkinnedMeshRenderer>()->CombineChildren();
        auto swing = std::make_shared<AnimationClip>("swing", 0.6f, WrapMode::Loop);
        swing->transformCurves.push_back(
            {"Arm",
             {{0.0f, Vec3(0.5f, 1, 0)}, {0.3f, Vec3(0.5f, 1.5f, 0.5f)}, {0.6f, Vec3(0.5f, 1, 0)}},
             {},
             {}});
        auto* swinger = figure->AddComponent<ClipPlayer>();
        swinger->AddClip(swing);
        swinger->Play("swing");
        trail = arm->AddComponent<WeaponTrail>();
        trail->SetTime(0.3f);
        trail->SetDesiredTime(0.3f);
        trail->SetEmit(true);
        GameObject* fountain = world.CreateObject("Fountain");
        fountain->GetTransform().SetPosition({8, 0, 8});
        particles = fountain->AddComponent<ParticleSystem>();
        // With a lifetime of one second this settles at about 60 live particles, well above the 30
        // the test asks for.
        particles->rateOverTime = 60.0f;
        particles->startLifetime = 1.0f;

        auto atlas = UiAtlas::CreateStandIn("Frame", {"widget", "icon"});
        GameObject* rootObject = world.CreateObject("UI Root");
        rootObject->AddComponent<UiRoot>();
        GameObject* listObject = world.CreateObject("List", &rootObject->GetTransform());
        auto* panel = listObject->AddComponent<UiPanel>();
        panel->clipping = UiClipping::SoftClip;
        panel->clipRange = {0, 0, 300, 120};
        for (int i = 0; i < 5; ++i)
        {
            GameObject* row = world.CreateObject("Row", &listObject->GetTransform());
            // Rows sit at y 80, 30, -20, -70 and -120. With sprites 45 high they span 245, more
            // than the 120 of the clip range, so the panel has something to cut.
            row->GetTransform().SetLocalPosition({0, 80.0f - 50.0f * float(i), 0});
            UiSprite::Add(row->GetTransform(), atlas, "widget")->GetTransform()->SetLocalScale({280, 45, 1});
            UiSprite::Add(row->GetTransform(), atlas, "icon")
                ->GetTransform()
                ->SetLocalPosition({-120, 0, -1});
            UiLabel::Add(row->GetTransform(), "[FFBB00]Row[-] " + std::to_string(i), 18);
        }
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            world.Step(1.0f / 30.0f);
    }
};

TEST(SteadyFrame, AllocatesNothingOnTheHeap)
{
    FixtureScene scene;
    // At 30 frames a second this is two seconds, longer than either clip, the particle lifetime,
    // the trail time and the routine waits, so each has gone through at least one full cycle
    // before counting starts.
    scene.Frames(60); // lists grow to their size
    size_t allocations = 0;
    {
        // Lives in a block of its own, with the count copied out, so that it is gone before the
        // checks below, which may allocate themselves.
        test::AllocationCounter counter;
        scene.Frames(100);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The scene really did its work.
    EXPECT_GT(scene.renderer->FramesRendered(), 150);
    EXPECT_GT(scene.renderer->LastFrame().renderers, 0);
    EXPECT_GT(scene.renderer->LastFrame().staticBatches, 0);
    EXPECT_GT(scene.walkers.front()->blocked, 0);
    EXPECT_GT(scene.renderer->LastFrame().particleSystems, 0);
    EXPECT_GT(scene.renderer->LastFrame().trails, 0);
    EXPECT_GT(scene.trail->SegmentCount(), 2u);
    EXPECT_GT(scene.particles->ParticleCount(), 30);
    // A wait of 0.1 takes at least three frames, so the 60 warm-up frames give at most 20 pauses;
    // passing 40 needs the counted ones.
    EXPECT_GT(scene.tickers.front()->pauses, 40) << "routines were started in the counted frames";
}

// A unit's first routine takes the storage other units' routines left, not
// storage of its own.
TEST(SteadyFrame, AUnitsFirstRoutineAllocatesNothing)
{
    FixtureScene scene;
    std::vector<Sleeper*> sleepers;
    // Creates all twenty up front, so that the cost of objects and components falls outside the
    // count.
    for (int i = 0; i < 20; ++i)
        sleepers.push_back(scene.world.CreateObject("Sleeper")->AddComponent<Sleeper>());
    // Only the first ten nap during the warm-up. Their naps of 0.2 seconds end long before its two
    // seconds do and leave storage behind for the other ten, which have run no routine yet.
    for (size_t i = 0; i < 10; ++i)
        sleepers[i]->StartRoutine(sleepers[i]->nap());
    scene.Frames(60);
    size_t allocations = 0;
    {
        test::AllocationCounter counter;
        for (size_t i = 10; i < 20; ++i)
            sleepers[i]->StartRoutine(sleepers[i]->nap());
        // Ten frames are a third of a second, longer than a nap, so the late naps also end under
        // the counter and each sleeper finishes with exactly one.
        scene.Frames(10);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    for (const Sleeper* sleeper : sleepers)
        EXPECT_EQ(sleeper->naps, 1);
}

} // namespace
} // namespace qg
