#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/combat/attackable.h"
#include "units/movement/moving_object.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "world/grid/grid_manager.h"
#include "world/grid/pathfinder.h"
#include "world/terrain/terrain_manager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace
{

struct BenchOwner : qg::Component
{
    QG_COMPONENT(BenchOwner)
    void Awake() override { GetComponent<qg::MovingObject>()->AwakeUnit(); }
    void Start() override { GetComponent<qg::MovingObject>()->StartUnit(); }
    void Update() override
    {
        auto* body = GetComponent<qg::MovingObject>();
        // The field's edges turn a unit back, as a level's walls would.
        qg::Vec3 p = GetTransform()->Position();
        qg::Vec3 dir = body->CurrentDirection();
        if ((p.x < 0.0f && dir.x < 0.0f) || (p.x > field && dir.x > 0.0f))
            dir.x = -dir.x;
        if ((p.z < 0.0f && dir.z < 0.0f) || (p.z > field && dir.z > 0.0f))
            dir.z = -dir.z;
        body->setRunningDirection(dir);
        body->UpdateUnit();
    }
    float field = 60.0f;
};

// A level's crowd: units with controllers, bodies and life, spread over a
// field of 60 by 60 (or the side given) around a walkability window at the
// centre.
struct Crowd
{
    explicit Crowd(int count, int staticColliders = 0, float field = 60.0f)
    {
        qg::Pathfinder::useThreading = false;
        grid.CreateNewGrid(qg::Vec2(75, 75));
        finder = std::make_unique<qg::Pathfinder>(grid);
        world = std::make_unique<qg::World>();
        scope = std::make_unique<qg::test::TestScope>(*world);
        scope->level.Provide<qg::GridManager>(grid);
        scope->level.Own(std::make_unique<qg::TerrainManager>()); // flat ground, as a level has
        units = std::make_unique<qg::UnitManager>(scope->level);
        scope->level.Provide<qg::UnitManager>(*units);
        scope->level.Provide<qg::Pathfinder>(*finder);
        qg::Random rng(5);
        // Walls and props: posts in rows every 3 units across and beyond the crowd's field.
        qg::GameObject* props = world->CreateObject("Props");
        for (int i = 0; i < staticColliders; ++i)
        {
            qg::GameObject* post = world->CreateObject("Post", &props->GetTransform());
            post->GetTransform().SetPosition(
                qg::Vec3(1.5f + 3.0f * float(i % 60), 0.0f, 1.5f + 3.0f * float(i / 60)));
            post->AddComponent<qg::BoxCollider>()->SetSize({0.6f, 2.0f, 0.6f});
        }
        for (int i = 0; i < count; ++i)
        {
            qg::GameObject* o = world->CreateObject("Unit");
            o->GetTransform().SetPosition(qg::Vec3(rng.Range(0.0f, field), 0.0f, rng.Range(0.0f, field)));
            qg::GameObject* model = world->CreateObject("Model", &o->GetTransform());
            model->SetTag("Model");
            o->AddComponent<qg::MonoHolder>();
            o->AddComponent<qg::CharacterController>()->SetRadius(0.3f);
            auto* body = o->AddComponent<qg::MovingObject>();
            o->AddComponent<qg::InteractiveObject>();
            o->AddComponent<qg::Attackable>();
            o->GetComponent<qg::MonoHolder>()->Fill();
            o->AddComponent<BenchOwner>()->field = field;
            movers.push_back(body);
        }
        world->Step(1.0f / 30.0f);
        units->BlockAllUnitPositions();
    }
    ~Crowd()
    {
        scope.reset();
        world.reset();
        qg::Pathfinder::useThreading = true;
    }

    qg::GridManager grid;
    std::unique_ptr<qg::Pathfinder> finder;
    std::unique_ptr<qg::UnitManager> units;
    std::unique_ptr<qg::World> world;
    std::unique_ptr<qg::test::TestScope> scope;
    std::vector<qg::MovingObject*> movers;
};

// One frame of a crowd of running units; reports the share of the frame
// budget it takes.
void runCrowd(benchmark::State& state, int units, int staticColliders, float field)
{
    Crowd crowd(units, staticColliders, field);
    qg::Random rng(11);
    for (qg::MovingObject* m : crowd.movers)
    {
        m->setRunningDirection(qg::YawToDirection(rng.Range(0.0f, 360.0f)));
        m->SetAccelerate(true);
    }
    double total = 0.0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        crowd.world->Step(1.0f / 30.0f);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0)
    {
        state.counters["frame_ratio"] = total / double(state.iterations()) / 33333.0;
        // Flat when the frame grows linearly with the crowd.
        state.counters["us_per_unit"] = total / double(state.iterations()) / double(units);
    }
}
void BM_CrowdFrame(benchmark::State& state)
{
    runCrowd(state, int(state.range(0)), int(state.range(1)), 60.0f);
}
// Units, then static colliders around them.
BENCHMARK(BM_CrowdFrame)
    ->Args({50, 0})
    ->Args({150, 0})
    ->Args({50, 3000})
    ->Args({25, 3000})
    ->Args({100, 3000})
    ->Args({200, 3000})
    ->Args({400, 3000})
    ->Args({600, 3000});

// The same crowds among the same colliders over a field of 150 by 150, where
// 600 units stand as far apart as 96 in the small field: what the cost per
// unit owes to their number rather than to how closely they stand.
void BM_CrowdFrameInAWideField(benchmark::State& state)
{
    runCrowd(state, int(state.range(0)), 3000, 150.0f);
}
BENCHMARK(BM_CrowdFrameInAWideField)->Arg(25)->Arg(600);

// The queries an attack asks of the registry over a full level's attackables.
void BM_RegistryQueries(benchmark::State& state)
{
    Crowd crowd(int(state.range(0)));
    qg::GameObject* origin = crowd.movers.front()->GetGameObject();
    float rot = 0.0f;
    for (auto _ : state)
    {
        rot = rot + 7.0f > 360.0f ? 0.0f : rot + 7.0f;
        benchmark::DoNotOptimize(crowd.units->getAllAttackablesInArea(origin, 6.0f));
        benchmark::DoNotOptimize(
            crowd.units->getNearestAttackableInSectionOfCircle(origin, rot, 90.0f, 6.0f));
        benchmark::DoNotOptimize(crowd.units->GetAttackableInDirectionSection(origin, rot, 8.0f, 60.0f));
    }
}
BENCHMARK(BM_RegistryQueries)->Arg(150);

} // namespace
