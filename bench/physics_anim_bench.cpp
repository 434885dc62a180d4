/*
 * Times two per-frame loads and reports each as a share of a frame of 1/30 s. One drives character
 * controllers and line casts across a field of colliders, the other advances blended animation
 * clips on small bone hierarchies. Each benchmark builds its world and resets the clock before the
 * timed loop, so setup stays out of the figures. Inside the loop it adds up its own seconds, with
 * World::Step as the last timed call, and divides the mean frame by FRAME: a mean of 3.33 ms gives
 * a frame_ratio of 0.1.
 */
#include "engine/anim/clip_player.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace qg
{
namespace
{

constexpr double FRAME = 1.0 / 30.0;

// A level-sized field of terrain colliders (a box per cell, a capsule on
// every fourth corner) and units that move by controller and check the line
// of sight to the hero each frame, as the enemies do.
struct Level
{
    World world;
    // The units that chase; the hero is kept apart and never moves itself. These are plain
    // pointers to components of objects made in world.
    std::vector<CharacterController*> units;
    CharacterController* hero = nullptr;

    Level(int cells, int unitCount)
    {
        GameObject* terrain = world.CreateObject("Terrain");
        for (int r = 0; r < cells; ++r)
            for (int c = 0; c < cells; ++c)
            {
                GameObject* piece = world.CreateObject("Piece", &terrain->GetTransform());
                piece->GetTransform().SetPosition(Vec3(4.0f * c, -2.0f, 4.0f * r));
                piece->AddComponent<BoxCollider>()->SetSize({4, 2.6f, 4});
                // Picks whole diagonals of the grid, such as (0,0), (0,4) and (1,3). The offset of
                // 2 is half the 4-unit cell pitch, which puts the capsule on the cell's corner.
                if ((r + c) % 4 == 0)
                {
                    GameObject* corner = world.CreateObject("Collider1", &piece->GetTransform());
                    corner->GetTransform().SetLocalPosition({2, 2, 2});
                    auto* capsule = corner->AddComponent<CapsuleCollider>();
                    capsule->SetRadius(0.6f);
                    capsule->SetHeight(12.0f);
                }
            }
        auto makeUnit = [&](const Vec3& p)
        {
            GameObject* o = world.CreateObject("Unit");
            o->GetTransform().SetPosition(p);
            auto* cc = o->AddComponent<CharacterController>();
            cc->SetCenter({0, 1, 0});
            return cc;
        };
        // Cells are 4 units wide, so 2 * cells is the middle of the field: (40, 0, 40) for 20
        // cells.
        hero = makeUnit({2.0f * cells, 0.0f, 2.0f * cells});
        // Rows of ten, 3 units apart, near the field's origin: unit 29 stands at x 28, z 7.
        for (int i = 0; i < unitCount; ++i)
            units.push_back(makeUnit({float(i % 10) * 3.0f + 1.0f, 0.0f, float(i / 10) * 3.0f + 1.0f}));
        Time::Reset();
    }
};

void BM_UnitsMoveAndLookAtTheHero(benchmark::State& state)
{
    Level level(int(state.range(0)), 30);
    double seconds = 0.0;
    uint32_t mask = AllLayers;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        Vec3 target = level.hero->GetTransform()->Position() + Vec3(0, 1, 0);
        for (CharacterController* unit : level.units)
        {
            Vec3 from = unit->GetTransform()->Position() + Vec3(0, 1, 0);
            // The last factor zeroes the height, so the step is at most 0.15 units along the
            // ground, or 4.5 units a second at 30 frames.
            unit->Move(glm::normalize(target - from) * 0.15f * Vec3(1, 0, 1));
            RaycastHit hit;
            benchmark::DoNotOptimize(Physics::Linecast(from, target, hit, mask));
        }
        level.world.Step(float(FRAME));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A box per cell plus a capsule on a quarter of them: 20 cells a side give 400 + 100 = 500
    // colliders, 50 give 2500 + 625 = 3125.
    state.counters["colliders"] = double(state.range(0) * state.range(0)) * 1.25;
    // Share of the 33.3 ms frame.
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * FRAME);
}
BENCHMARK(BM_UnitsMoveAndLookAtTheHero)->Arg(20)->Arg(50)->Unit(benchmark::kMicrosecond);

struct Feet : Component
{
    int steps = 0;
    void Awake() override
    {
        // The name must match the one given to AddEvent below, or the footsteps would not be
        // counted here.
        RegisterHandler("HandleFootstep", [this](std::string_view) { ++steps; });
    }
};

void BM_ClipPlayersAdvance(benchmark::State& state)
{
    World world;
    auto clip = std::make_shared<AnimationClip>("run", 0.8f, WrapMode::Loop);
    // The paths are relative to the model and must match the child objects created for each model
    // below.
    for (const char* bone : {"Body", "Body/ArmL", "Body/ArmR", "LegL", "LegR"})
        clip->transformCurves.push_back({bone,
                                         {{0.0f, Vec3(0)}, {0.4f, Vec3(0, 0.2f, 0)}, {0.8f, Vec3(0)}},
                                         {{0.0f, YawRotation(0)}, {0.4f, YawRotation(30)}},
                                         {}});
    // One pass of the 0.8 s loop is 24 frames and crosses both events.
    clip->AddEvent(0.2f, "HandleFootstep");
    clip->AddEvent(0.6f, "HandleFootstep");
    auto stand = std::make_shared<AnimationClip>("stand", 1.0f, WrapMode::Loop);
    // Both clips carry curves for the same five bones, so a blend has two sources for each of
    // them.
    stand->transformCurves = clip->transformCurves;
    for (int i = 0; i < state.range(0); ++i)
    {
        GameObject* model = world.CreateObject("Model");
        GameObject* body = world.CreateObject("Body", &model->GetTransform());
        world.CreateObject("ArmL", &body->GetTransform());
        world.CreateObject("ArmR", &body->GetTransform());
        world.CreateObject("LegL", &model->GetTransform());
        world.CreateObject("LegR", &model->GetTransform());
        model->AddComponent<Feet>();
        auto* player = model->AddComponent<ClipPlayer>();
        player->AddClip(clip);
        player->AddClip(stand);
        // Started first, so that the cross-fade has a playing clip to fade from.
        player->Play("stand");
        player->CrossFade("run", 10.0f); // blending all the time
    }
    Time::Reset();
    double seconds = 0.0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        world.Step(float(FRAME));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frame_ratio"] = seconds / (double(state.iterations()) * FRAME);
}
BENCHMARK(BM_ClipPlayersAdvance)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qg
