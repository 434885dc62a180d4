/*
 * Times three costs of a short-lived object: lending it from a pool, instantiating and destroying
 * it, and parsing its template. The first two parse once before their loop, so only the object's
 * own cycle is measured, while the last parses on every pass. All of them share one registry and
 * one store.
 */
#include "core/helpers/game_object_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template_file.h"
#include "engine/scene/world.h"

#include <benchmark/benchmark.h>

namespace qg
{
namespace
{

// The name it is registered under must match the type in PROJECTILE.
struct Returner : PooledObject
{
    QG_COMPONENT(Returner)
    void Finish() { NotifyDisabled(); }
};

// A projectile-sized template: a root and three parts.
const char* PROJECTILE = R"(<Template>
  <Component type="Returner"/>
  <Object name="Head" position="0 0 0.5"/>
  <Object name="Shaft"><Object name="Fletching" position="0 0 -0.5"/></Object>
</Template>)";

std::shared_ptr<Template> projectile()
{
    static ComponentRegistry registry;
    static ResourceStore store;
    // The registry outlives the call, so later calls must not register the type again.
    if (!registry.Has("Returner"))
        registry.Register<Returner>("Returner");
    return TemplateFile::Parse("Projectile.xml", PROJECTILE, "Bench/Projectile", store, registry);
}

// One shot through the pool: lend, then return.
void BM_PoolLendAndReturn(benchmark::State& state)
{
    World world;
    std::shared_ptr<Template> t = projectile();
    GameObjectPool pool(&t->Root(), nullptr);
    for (auto _ : state)
    {
        // The cast is unchecked and relies on the template's root carrying a Returner.
        auto* shot = static_cast<Returner*>(pool.Pop(Vec3(1, 0, 0)));
        benchmark::DoNotOptimize(shot);
        // Without this, every pass would leave one more shot on loan.
        shot->Finish();
    }
}
BENCHMARK(BM_PoolLendAndReturn);

// The same shot made and destroyed each time.
void BM_InstantiateAndDestroy(benchmark::State& state)
{
    World world;
    std::shared_ptr<Template> t = projectile();
    for (auto _ : state)
    {
        GameObject* shot = world.Instantiate(t->Root(), Vec3(1, 0, 0), Quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(shot);
        world.DestroyImmediate(shot);
    }
}
BENCHMARK(BM_InstantiateAndDestroy);

void BM_ParseTemplate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(projectile());
}
BENCHMARK(BM_ParseTemplate);

} // namespace
} // namespace qg
