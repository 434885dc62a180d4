// Many projectiles in flight among the units and props of a level: the
// frame's cost as a share of the 33.3 ms frame, and its heap allocations
// once the pools are warm.
#include "support/allocation_counter.h"

#include "core/helpers/asset_library.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "support/test_scope.h"
#include "units/attack/attacking_object_range.h"
#include "units/combat/attackable.h"
#include "units/combat/hit_effect_links.h"
#include "units/combat/material_color_data.h"
#include "units/parts/interactive_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/projectiles/arc_projectiles.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace qg
{
namespace
{

constexpr float FRAME = 1.0f / 30.0f;
constexpr double FRAME_MS = 1000.0 / 30.0;

// Units that cannot die, props, and a thrower that keeps `live` shots in
// the air: every shot that lands or hits is fired again at once.
struct Barrage
{
    Barrage(int live, int unitCount, int props) : rng(9)
    {
        world = std::make_unique<World>();
        scope = std::make_unique<test::TestScope>(*world);
        // Hits flash their units, as in the game.
        ProvideHitEffectLinks(scope->game.Own(std::make_unique<Attackable::Hooks>()));
        units = std::make_unique<UnitManager>(scope->level);
        scope->level.Provide<UnitManager>(*units);
        library = world->CreateObject("Game")->AddComponent<AssetLibrary>();
        library->InitLibrary();
        for (int i = 0; i < props; ++i)
        {
            GameObject* post = world->CreateObject("Post");
            post->GetTransform().SetPosition(
                Vec3(1.5f + 3.0f * float(i % 20), 0.0f, 1.5f + 3.0f * float(i / 20)));
            post->AddComponent<BoxCollider>()->SetSize({0.6f, 2.0f, 0.6f});
        }
        for (int i = 0; i < unitCount; ++i)
            targets.push_back(unit("Unit", Vec3(rng.Range(5.0f, 55.0f), 0.0f, rng.Range(5.0f, 55.0f))));
        thrower = unit("Thrower", Vec3(30.0f, 0.0f, 30.0f))->GetComponent<AttackingObjectRange>();
        shot.AddComponent<AxeProjectile>();
        shot.AddComponent<BoxCollider>()->SetTrigger(true);
        shot.SetLayer(2);
        for (int i = 0; i < live; ++i)
            fire();
        for (int i = 0; i < 90; ++i)
            Frame();
        // A unit's first hit reads its colours once: warm until every unit had one.
        for (int i = 0; i < 900 && !everyUnitHit(); ++i)
            Frame();
    }
    ~Barrage()
    {
        scope.reset();
        world.reset();
    }

    Attackable* unit(const char* name, const Vec3& at)
    {
        GameObject* o = world->CreateObject(name);
        o->GetTransform().SetPosition(at);
        world->CreateObject("Model", &o->GetTransform())->SetTag("Model");
        o->AddComponent<CharacterController>()->SetRadius(0.4f);
        o->AddComponent<InteractiveObject>();
        auto* life = o->AddComponent<Attackable>();
        life->SetInvincible(true);
        o->AddComponent<AttackingObjectRange>();
        MonoHolder::Of(*o)->Fill();
        return life;
    }
    bool everyUnitHit() const
    {
        for (const Attackable* target : targets)
            if (!target->GetGameObject()->GetComponent<MaterialColorData>())
                return false;
        return true;
    }
    void fire()
    {
        auto* axe = static_cast<Projectile*>(library->GetPrefabFromPool(&shot, Vec3(30.0f, 1.0f, 30.0f)));
        Attackable* target = targets[size_t(rng.Range(0, int(targets.size())))];
        Vec3 to =
            target->GetTransform()->Position() + Vec3(rng.Range(-2.0f, 2.0f), 1.0f, rng.Range(-2.0f, 2.0f));
        axe->initTarget(thrower, target, to, DamageEntity(1.0f, 0.0f, 0.0f, 0.0f), rng.Range(0.0f, 4.0f),
                        8.0f);
        flying.push_back(axe);
    }
    void Frame()
    {
        world->Step(FRAME);
        units->UpdateUnit();
        // Fire again the shots that came back.
        size_t kept = 0;
        for (Projectile* p : flying)
            if (p->IsActivated() && p->isActive())
                flying[kept++] = p;
        size_t landed = flying.size() - kept;
        flying.resize(kept);
        for (size_t i = 0; i < landed; ++i)
            fire();
    }

    Random rng;
    std::unique_ptr<World> world;
    std::unique_ptr<test::TestScope> scope;
    std::unique_ptr<UnitManager> units;
    AssetLibrary* library = nullptr;
    GameObject shot{"Axe"};
    AttackingObjectRange* thrower = nullptr;
    std::vector<Attackable*> targets;
    std::vector<Projectile*> flying;
};

// 200 shots in the air among 50 units and 100 props.
void BM_ProjectilesInFlight(benchmark::State& state)
{
    Barrage barrage(int(state.range(0)), 50, 100);
    double total = 0.0;
    for (auto _ : state)
    {
        auto start = std::chrono::steady_clock::now();
        barrage.Frame();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    double ms = total / double(state.iterations());
    state.counters["frame_ms"] = ms;
    state.counters["share_of_frame"] = ms / FRAME_MS;
}
BENCHMARK(BM_ProjectilesInFlight)->Arg(200)->Unit(benchmark::kMillisecond);

// Heap allocations of those frames once the pools are warm and every unit was
// hit once: the mean over 300 frames. Each hit's flash is a part of its own on the struck unit, made
// at the hit and gone 0.3 s after it, in storage the flashes before it left.
void BM_ProjectilesSteadyAllocations(benchmark::State& state)
{
    Barrage barrage(200, 50, 100);
    size_t allocations = 0;
    int frames = 0;
    for (auto _ : state)
    {
        test::AllocationCounter counter;
        for (int i = 0; i < 300; ++i)
            barrage.Frame();
        allocations += counter.Count();
        frames += 300;
    }
    state.counters["allocations_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_ProjectilesSteadyAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qg
