#include "enemies/enemy.h"
#include "enemies/enemy_behaviour.h"
#include "enemies/follow_behaviour.h"
#include "engine/anim/clip_player.h"
#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/attack/attacking_object_melee.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/hero/player_moving_object.h"
#include "units/movement/animated_object.h"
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
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace
{

// Awake enemies around the hero in the walkability window, each with its
// root, decision machine, follow part, movement, life and melee attack.
struct Horde
{
    Horde(int count, int workerDelayMicros, int answerLag)
    {
        qg::Pathfinder::useThreading = true;
        qg::Pathfinder::workerDelayMicros = workerDelayMicros;
        grid.CreateNewGrid(qg::Vec2(15, 15));
        finder = std::make_unique<qg::Pathfinder>(grid);
        finder->SetAnswerLag(answerLag);
        world = std::make_unique<qg::World>();
        scope = std::make_unique<qg::test::TestScope>(*world);
        scope->level.Provide<qg::GridManager>(grid);
        scope->level.Own(std::make_unique<qg::TerrainManager>()); // flat ground, as a level has
        units = std::make_unique<qg::UnitManager>(scope->level);
        scope->level.Provide<qg::UnitManager>(*units);
        scope->level.Provide<qg::Pathfinder>(*finder);
        hero = unit("Hero", qg::Vec3(6.0f, 0.0f, 6.0f), true);
        units->SetHero(hero);
        hero->GetComponent<qg::Attackable>()->maxLife = 1e9f;
        hero->GetComponent<qg::Attackable>()->curLife = 1e9f;
        qg::Random rng(3);
        for (int i = 0; i < count; ++i)
            unit("Troll", qg::Vec3(rng.Range(0.5f, 11.5f), 0.0f, rng.Range(0.5f, 11.5f)), false);
    }
    ~Horde()
    {
        scope.reset();
        world.reset();
        finder.reset();
        qg::Pathfinder::workerDelayMicros = 0;
    }

    qg::GameObject* unit(const char* name, const qg::Vec3& at, bool isHero)
    {
        qg::GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        qg::GameObject* model = world->CreateObject("Model", &o->GetTransform());
        model->SetTag("Model");
        auto* clips = model->AddComponent<qg::ClipPlayer>();
        for (const char* clip : {"Troll_stand", "Troll_run"}) // the clips a chase plays
            clips->AddClip(std::make_shared<qg::AnimationClip>(clip, 1.0f, qg::WrapMode::Loop));
        o->AddComponent<qg::MonoHolder>();
        o->AddComponent<qg::InteractiveObject>();
        auto* controller = o->AddComponent<qg::CharacterController>();
        controller->SetRadius(0.3f);
        controller->SetHeight(1.5f);
        controller->SetCenter(qg::Vec3(0.0f, 0.75f, 0.0f));
        qg::MovingObject* body =
            isHero ? o->AddComponent<qg::PlayerMovingObject>() : o->AddComponent<qg::MovingObject>();
        body->gridRadius = 0.35f;
        o->AddComponent<qg::Attackable>();
        if (isHero)
        {
            o->AddComponent<qg::Player>();
            qg::MonoHolder::Of(*o)->Fill(); // its table filled before its body came
            return o;
        }
        o->SetLayer(qg::Layers::NameToLayer("Enemys"));
        o->AddComponent<qg::AttackingObjectMelee>();
        o->AddComponent<qg::AnimatedObject>();
        o->AddComponent<qg::FollowBehaviour>()->maxWaitTime = -1.0f;
        o->AddComponent<qg::EnemyBehaviour>();
        o->AddComponent<qg::Enemy>();
        return o;
    }

    // The level's order: the answers and the hand-over come before the units
    // run, so the worker searches beside the units' whole step.
    void tick()
    {
        finder->CollectAnswers();
        units->UpdateUnit();
        finder->HandOverRequests();
        world->Step(1.0f / 30.0f);
    }

    qg::GridManager grid;
    std::unique_ptr<qg::Pathfinder> finder;
    std::unique_ptr<qg::UnitManager> units;
    std::unique_ptr<qg::World> world;
    std::unique_ptr<qg::test::TestScope> scope;
    qg::GameObject* hero = nullptr;
};

// The level's simulation tick of a horde chasing the hero along paths while
// the path worker sleeps before each search (second argument, in
// microseconds). The third argument sets what comes between ticks: 0,
// nothing; 1, the rest of a 30 Hz frame, as in the game; 2, a walk through
// more memory than the caches hold, so the tick starts as cold as after a
// frame of other work but without the wait. The answers wait the
// hand-overs of the fourth argument (0, the game's; 1: a frame more); a
// search the worker has not finished by then runs on the main thread.
// Reports the tick as a share of the frame, those late searches per tick,
// how often per tick the main thread lost its core within the tick, and how
// many enemies were following on average.
void BM_HordeChasesTheHero(benchmark::State& state)
{
    Horde horde(int(state.range(0)), int(state.range(1)), int(state.range(3)));
    const bool paced = state.range(2) == 1;
    const bool coldCaches = state.range(2) == 2;
    std::vector<char> evictor(coldCaches ? 64u << 20 : 0u);
    for (int i = 0; i < 30; ++i) // wake up and start chasing
        horde.tick();
    if (paced) // the last batch gets its frame too
        std::this_thread::sleep_for(std::chrono::microseconds(33333));
    qg::Random rng(9);
    double total = 0.0, following = 0.0, preempted = 0.0;
    const uint64_t lateBefore = horde.finder->LateSearchCount();
    for (auto _ : state)
    {
        // The hero keeps moving, so the chasers keep asking for paths.
        horde.hero->GetTransform().SetPosition(
            qg::Vec3(rng.Range(1.0f, 11.0f), 0.0f, rng.Range(1.0f, 11.0f)));
        rusage before{}, after{};
        getrusage(RUSAGE_THREAD, &before);
        auto start = std::chrono::steady_clock::now();
        horde.tick();
        auto spent = std::chrono::steady_clock::now() - start;
        getrusage(RUSAGE_THREAD, &after);
        preempted += double(after.ru_nivcsw - before.ru_nivcsw);
        total += std::chrono::duration<double, std::micro>(spent).count();
        state.PauseTiming();
        for (qg::EnemyRoot* enemy : horde.units->Enemies())
            following += enemy->GetComponent<qg::FollowBehaviour>()->IsRunning();
        if (paced)
            std::this_thread::sleep_until(start + std::chrono::microseconds(33333));
        for (size_t k = 0; k < evictor.size(); k += 64)
            evictor[k] = char(evictor[k] + 1);
        benchmark::DoNotOptimize(evictor.data());
        state.ResumeTiming();
    }
    if (state.iterations() > 0)
    {
        state.counters["frame_ratio"] = total / double(state.iterations()) / 33333.0;
        state.counters["preempted"] = preempted / double(state.iterations());
        state.counters["following"] = following / double(state.iterations());
        state.counters["late_searches"] =
            double(horde.finder->LateSearchCount() - lateBefore) / double(state.iterations());
    }
}
// CPU time counts the main thread's own work; wall time includes any wait.
BENCHMARK(BM_HordeChasesTheHero)
    ->Args({50, 0, 0, 0})
    ->Args({50, 20, 0, 0})
    ->Args({50, 200, 0, 0})
    ->Args({50, 200, 0, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HordeChasesTheHero)
    ->Args({50, 20, 1, 0})
    ->Args({50, 200, 1, 0})
    ->Args({50, 200, 1, 1})
    ->Args({50, 0, 1, 0}) // paced, against the same 150 ticks back to back and cold
    ->Args({50, 0, 0, 0})
    ->Args({50, 0, 2, 0})
    ->Iterations(150)
    ->Unit(benchmark::kMicrosecond);

} // namespace
